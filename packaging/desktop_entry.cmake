# Runs at install time: puts the desktop entry in place with the program's full path, so that it starts the game
# wherever the tree was installed, on the search path or not. DESTDIR is left out, as the entry is read from the
# installed tree.
# A relative --prefix is taken from the current folder, as the install itself takes it.
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
set(program "${prefix}/bin/brisolet")
if(program MATCHES "[\"`$\\\\%]")
    # Such a path would need two levels of escapes; the bare name still works from the search path.
    set(program brisolet)
elseif(program MATCHES "[^-A-Za-z0-9_./+]")
    set(program "\"${program}\"")
endif()

file(READ "${BRISOLET_DESKTOP_ENTRY}" entry)
string(REGEX REPLACE "\nExec=brisolet\n" "\nExec=${program}\n" entry "${entry}")
set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/brisolet.desktop")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/share/applications/brisolet.desktop")
