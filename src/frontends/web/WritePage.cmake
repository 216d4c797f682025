# Writes the web page from its template with the game's theme's colours, so
# the page's background before the first frame (and the browser's bar) is the
# sky the game draws. Run as a script at build time:
#   cmake -DPAGE=index.html.in -DTHEME=content/assets/theme.json -DOUTPUT=index.html -P WritePage.cmake
# The template's @SKY_TOP@ and @SKY_BOTTOM@ become #RRGGBB colours. A theme
# it cannot read stops the build naming the file, the place and the fault.

foreach(input PAGE THEME OUTPUT)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "WritePage.cmake: ${input} is not given")
  endif()
endforeach()

file(READ "${THEME}" theme_text)

# The channel (a number in 0..1 as the theme writes it) as two hex digits.
function(channel_hex place text out)
  if(NOT text MATCHES "^([01])(\\.([0-9]+))?$")
    message(FATAL_ERROR "${THEME}: ${place}: ${text} is not a number from 0 to 1")
  endif()
  set(whole "${CMAKE_MATCH_1}")
  # CMake hands numbers back as doubles (0.55 as 0.55000000000000004): nine digits are plenty.
  string(SUBSTRING "${CMAKE_MATCH_3}000000000" 0 9 fraction)
  string(REGEX REPLACE "^0+" "" fraction "${fraction}")
  if(fraction STREQUAL "")
    set(fraction 0)
  endif()
  math(EXPR billionths "${whole} * 1000000000 + ${fraction}")
  if(billionths GREATER 1000000000)
    message(FATAL_ERROR "${THEME}: ${place}: ${text} is more than 1")
  endif()
  math(EXPR byte "(${billionths} * 255 + 500000000) / 1000000000")
  set(digits "0123456789ABCDEF")
  math(EXPR high "${byte} / 16")
  math(EXPR low "${byte} % 16")
  string(SUBSTRING "${digits}" ${high} 1 high)
  string(SUBSTRING "${digits}" ${low} 1 low)
  set(${out} "${high}${low}" PARENT_SCOPE)
endfunction()

# The colour at fields/scene/<name> as #RRGGBB (its alpha is not the page's).
function(scene_colour name out)
  set(place "/fields/scene/${name}")
  string(JSON kind ERROR_VARIABLE error TYPE "${theme_text}" fields scene ${name})
  if(error)
    message(FATAL_ERROR "${THEME}: ${place}: ${error}")
  endif()
  set(count 0)
  if(kind STREQUAL "ARRAY")
    string(JSON count LENGTH "${theme_text}" fields scene ${name})
  endif()
  if(NOT count EQUAL 4)
    message(FATAL_ERROR "${THEME}: ${place}: expected a colour of four numbers (red, green, blue, alpha)")
  endif()
  set(hex "#")
  foreach(index 0 1 2)
    string(JSON value GET "${theme_text}" fields scene ${name} ${index})
    channel_hex("${place}/${index}" "${value}" channel)
    string(APPEND hex "${channel}")
  endforeach()
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

scene_colour(skyTop SKY_TOP)
scene_colour(skyBottom SKY_BOTTOM)
configure_file("${PAGE}" "${OUTPUT}" @ONLY)
