target_sources(kalvoui PRIVATE
  soubory.cpp ukladani.cpp soubor_dlg.cpp tisk.cpp kodovani_prikazy.cpp)
