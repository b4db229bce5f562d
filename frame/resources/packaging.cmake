# The Debian package of the five programs, made by CPack from the install rules.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cinco)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR cinco)
set(CPACK_PACKAGE_CONTACT "Equipo de cinco <cinco@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cinco programas pequeños de números con ventana")
# CPack puts the summary first; the lines that begin with a blank are kept as they stand.
set(CPACK_PACKAGE_DESCRIPTION [[
Cada programa abre una ventana en la que se escriben números y se pulsa un botón:
 cincoval: suma, promedio y mayores que 100 de cinco valores;
 cimaval: el mayor de cuatro valores;
 sumatoria: sumatoria de i^(2x)/x;
 contador: cuenta de 0 a 2000 de 5 en 5;
 acopio: suma hasta un 0.
]])
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The run-time dependencies come from the executables themselves where dpkg-shlibdeps is at
# hand (with the versions the build used); otherwise the Qt 6 libraries are named by hand.
find_program(FRAME_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(FRAME_FILE_COMMAND file)
if(FRAME_DPKG_SHLIBDEPS AND FRAME_FILE_COMMAND)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4)")
endif()

include(CPack)
