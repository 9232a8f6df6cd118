#pragma once
// How the converter shows itself: its name, and the editor's icon on its message boxes.
void NastavAplikaci();
