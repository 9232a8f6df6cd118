# Code-page tables, the loader's byte pass and safe writing.
target_sources(kalvologic PRIVATE kodovani.cpp nacteni.cpp ulozeni.cpp zapis.cpp)
