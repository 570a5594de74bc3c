# Runs at install time: installs the desktop entry with the program's full path, so that it starts the game
# wherever the tree was installed, on the search path or not.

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
# One copy for each prefix, so that installs to two places at once don't take each other's.
string(MD5 key "${program}")
set(made "${BRISOLET_DESKTOP_STAGE}/${key}/brisolet.desktop")
file(WRITE "${made}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${made}")
