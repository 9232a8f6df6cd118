target_sources(kalvoui PRIVATE soubory.cpp kodovani_prikazy.cpp)
