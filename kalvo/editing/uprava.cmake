# Text arithmetic of the editing commands (logic) and the commands themselves.
target_sources(kalvologic PRIVATE pismena.cpp posun.cpp radky.cpp)
target_sources(kalvoui PRIVATE edit_prikazy.cpp radky_edit.cpp)
