#pragma once
// The lines of an editor's selection, and deleting the caret's line.
class TMEdit;

// Index of the first character of the line holding the selection start.
int ZacatekRadku(const TMEdit& m);
// Index of the end line's line break, or the text length for the last line.
int KonecRadku(const TMEdit& m);
// Collapses the selection to its start and deletes that line with its line break.
void SmazRadek(TMEdit& m);
