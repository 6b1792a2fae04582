# Documentation is installed gzip-compressed, as Debian's policy asks: -9n stores no name or
# time stamp, so the package is the same from one build to the next.
find_program(GZIP_PROGRAM gzip REQUIRED)

# Every installed file that the build makes without a compiler (compressed documents, icons):
# a staged installation of programs built elsewhere builds this target first.
add_custom_target(installed_data ALL)

# vantorel_gzip(SOURCE OUTPUT): OUTPUT is SOURCE compressed, made by the default target.
function(vantorel_gzip source output)
  get_filename_component(path ${source} ABSOLUTE)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${GZIP_PROGRAM} ${path} ${output}
    DEPENDS ${path} VERBATIM)
  add_custom_target(compress_${name} DEPENDS ${output})
  add_dependencies(installed_data compress_${name})
endfunction()

# vantorel_manual_page(SOURCE): installs SOURCE, named NAME.SECTION, compressed under
# man<SECTION>; with the tests, `mandoc -Tlint` must find no warning in it.
function(vantorel_manual_page source)
  get_filename_component(name ${source} NAME)
  string(REGEX REPLACE "^.*\\.([1-9])$" "\\1" section "${name}")
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  vantorel_gzip(${source} ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  if(VANTOREL_BUILD_TESTS)
    # -W warning: the exit status is non-zero on any warning or error, style notes aside.
    get_filename_component(path ${source} ABSOLUTE)
    add_test(NAME manual_page_lint_${name} COMMAND mandoc -Tlint -W warning ${path})
    set_tests_properties(manual_page_lint_${name} PROPERTIES LABELS unit)
  endif()
endfunction()
