# cpack runs this in the package's staging folder once the install rules have filled it, before
# it packs the .deb: the game's program moves to /usr/games, and loses the sections the strip of
# an install keeps and a package has no use for (the compilers' names, .comment; an empty .note),
# as Debian's own packaging tools strip them; and lintian's overrides, which only a package
# needs, come beside it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
# One staging folder a package, each holding usr/.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/starlane")
list(FILTER programs INCLUDE REGEX "/usr/${CPACK_STARLANE_BINDIR}/starlane$")
foreach(program IN LISTS programs)
  get_filename_component(usr "${program}" DIRECTORY)
  get_filename_component(usr "${usr}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/starlane")
  execute_process(COMMAND "${CPACK_STARLANE_STRIP}" --remove-section=.comment --remove-section=.note "${usr}/games/starlane"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(MAKE_DIRECTORY "${usr}/share/lintian/overrides")
  file(COPY_FILE "${CPACK_STARLANE_LINTIAN_OVERRIDES}" "${usr}/share/lintian/overrides/starlane")
  # As an install rule's files are, whatever the checkout's umask left on the source.
  file(CHMOD "${usr}/share/lintian/overrides/starlane" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(GLOB others "${usr}/${CPACK_STARLANE_BINDIR}/*")
  if(NOT others)
    file(REMOVE_RECURSE "${usr}/${CPACK_STARLANE_BINDIR}")
  endif()
endforeach()
