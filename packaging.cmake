# SPDX-License-Identifier: GPL-3.0-or-later
# make package: a Debian package whose dependencies dpkg-shlibdeps reads off
# the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarumina)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_PACKAGE_VENDOR "The Zarumina developers")
set(CPACK_PACKAGE_CONTACT "The Zarumina developers <developers@zarumina.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
"Zarumina (ザルミナ) works out savings under simple interest and under yearly,
half-yearly and monthly compounding, exact to the yen and to each rounding
step. From a principal, a term and an annual rate it shows the four totals
with their yields; from a target total it shows the principal needed. Its
window has a Japanese interface. Its planner window shows the figures year by
year as a table and a chart, before and after tax, plans regular monthly
deposits, and saves the table as CSV or prints it (to paper or PDF).
.
The package also holds zarumina-calc, which gives the same figures on the
command line as tables, CSV or JSON, year by year, or for many cases read
from standard input.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions need a Japanese Gothic face, or every one is a box; the window
# was laid out for IPA P Gothic and checked with the other two.
# Qt's own texts (the fields' context menu, standard dialogs) in Japanese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic, qt6-translations-l10n")
# On a Wayland session, a native window rather than one through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
