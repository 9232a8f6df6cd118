# The Debian package: `cmake --build build --target package` writes
# kalvo_<version>-1_<arch>.deb into the build folder. The libraries' packages come from
# the binaries (dpkg-shlibdeps); the rest is what the editor loads or calls at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvo)
set(CPACK_PACKAGE_VENDOR Kalvo)
set(CPACK_PACKAGE_CONTACT "Kalvo <kalvo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text and HTML editor for Czech texts")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Kalvo is a desktop editor with a Czech user interface for plain texts, batch\n"
  "and settings files and hand-written HTML pages. It reads and writes the Czech\n"
  "8-bit code pages (Windows 1250, Kamenický, Latin 2), ISO 8859-2 and UTF-8 and\n"
  "recognises them on opening, inserts HTML tags from a catalogue and shows the\n"
  "page as a tree, keeps the user's own snippets and a clipboard history, and\n"
  "checks spelling.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Czech dictionary for the speller, the icon theme and Qt's SVG icon engine for the
# toolbar, xdg-open for the browser preview.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-cs, breeze-icon-theme, libqt6svg6, xdg-utils")
# Czech texts in Qt's own dialogs, the faces that stand for Courier New and Arial, and
# the other spelling languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "hunspell-sk, hunspell-de-de, hunspell-en-gb | hunspell-en-us")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
