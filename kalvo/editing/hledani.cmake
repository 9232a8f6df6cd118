target_sources(kalvologic PRIVATE hledani_logika.cpp)
target_sources(kalvoui PRIVATE hledani.cpp hled.cpp zamen.cpp prejit.cpp hled_prikazy.cpp)
