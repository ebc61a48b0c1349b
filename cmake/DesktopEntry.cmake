# Run by `cmake --install`, once the prefix is known, to write the desktop entry with the program's full path: the
# menu then starts it wherever it was installed, on the PATH or not. Expects entry_template and entry_file.

# Quoted as the Exec key wants it, with \ " ` and $ escaped inside the quotes, then every \ doubled as in any value,
# and % doubled since it would start a field code.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${CMAKE_INSTALL_PREFIX}/bin/fendrel")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(exec "\"${exec}\"")

configure_file(${entry_template} ${entry_file} @ONLY)
file(INSTALL ${entry_file} DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
