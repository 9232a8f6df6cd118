target_sources(kalvoui PRIVATE hled_prikazy.cpp)
