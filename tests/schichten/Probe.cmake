# Drives the probe tree (probe/) for one layer-check test.
#   MODUS=einrichten  configure the probe afresh in BAU (QUELLE, GENERATOR, VORGABEN: cache preload)
#   MODUS=bauen       build ZIEL in BAU; with MUSTER_1, MUSTER_2, ... the build must fail and its
#                     output match each pattern, twice: a failed check leaves no object behind
#                     that the next build would take as done.
if(MODUS STREQUAL "einrichten")
  file(REMOVE_RECURSE "${BAU}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${QUELLE}" -B "${BAU}" -G "${GENERATOR}" -C "${VORGABEN}"
                  RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "The probe does not configure")
  endif()
  return()
endif()

if(NOT DEFINED MUSTER_1)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BAU}" --target "${ZIEL}"
                  OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe RESULT_VARIABLE ergebnis)
  message("${ausgabe}")
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "${ZIEL} breaks no rule but does not build")
  endif()
  return()
endif()

foreach(durchgang 1 2)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BAU}" --target "${ZIEL}"
                  OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe RESULT_VARIABLE ergebnis)
  message("${ausgabe}")
  if(ergebnis EQUAL 0)
    message(FATAL_ERROR "${ZIEL} built in run ${durchgang} although it breaks a layer rule")
  endif()
  set(i 1)
  while(DEFINED MUSTER_${i})
    if(NOT ausgabe MATCHES "${MUSTER_${i}}")
      message(FATAL_ERROR "Run ${durchgang}: the output of ${ZIEL} lacks \"${MUSTER_${i}}\"")
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
endforeach()
