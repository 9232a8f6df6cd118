target_sources(kalvoui PRIVATE edit_prikazy.cpp)
