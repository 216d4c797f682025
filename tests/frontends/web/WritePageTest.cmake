# The web page's colours come from the theme: the page generator
# (src/frontends/web/WritePage.cmake) writes a theme's sky into a page, and
# refuses a theme whose sky it cannot read, naming the place and the fault.
#   cmake -DSOURCE=<checkout> -DWORK=<scratch directory> -P WritePageTest.cmake

set(generator ${SOURCE}/src/frontends/web/WritePage.cmake)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/page.html.in "<meta content=\"@SKY_TOP@\"><body style=\"background: linear-gradient(@SKY_TOP@, @SKY_BOTTOM@)\">")
set(failures 0)

# Writes the theme with the sky's two colours and runs the generator; answers its status and output.
function(write_page top bottom)
  file(WRITE ${WORK}/theme.json
       "{\"format\": 1, \"asset\": \"Theme\", \"fields\": {\"scene\": {\"skyTop\": ${top}, \"skyBottom\": ${bottom}}}}")
  file(REMOVE ${WORK}/page.html)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPAGE=${WORK}/page.html.in -DTHEME=${WORK}/theme.json
                          -DOUTPUT=${WORK}/page.html -P ${generator}
                  RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
  set(status "${status}" PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
endfunction()

function(expect_page name top bottom page)
  write_page("${top}" "${bottom}")
  if(EXISTS ${WORK}/page.html)
    file(READ ${WORK}/page.html written)
    string(STRIP "${written}" written)
  endif()
  if(NOT status EQUAL 0 OR NOT written STREQUAL "${page}")
    message(SEND_ERROR "${name}: expected ${page}\n  got (status ${status}) ${written} ${said}")
  endif()
endfunction()

function(expect_refusal name top bottom told)
  write_page("${top}" "${bottom}")
  string(FIND "${said}" "${told}" at)
  if(status EQUAL 0 OR at LESS 0 OR EXISTS ${WORK}/page.html)
    message(SEND_ERROR "${name}: expected a refusal saying \"${told}\"\n  got (status ${status}) ${said}")
  endif()
endfunction()

expect_page(TheShippedSky "[0.55, 0.76, 0.86, 1]" "[0.33, 0.55, 0.66, 1]"
  "<meta content=\"#8CC2DB\"><body style=\"background: linear-gradient(#8CC2DB, #548CA8)\">")
expect_page(WholeNumbersAndRounding "[1, 0, 0.5, 0.2]" "[0.05, 0.999, 1.0, 1]"
  "<meta content=\"#FF0080\"><body style=\"background: linear-gradient(#FF0080, #0DFFFF)\">")
expect_refusal(AChannelAboveOne "[1.5, 0, 0, 1]" "[0, 0, 0, 1]" "/fields/scene/skyTop/0: 1.5 is more than 1")
expect_refusal(ANegativeChannel "[0, 0, 0, 1]" "[0, -0.1, 0, 1]" "/fields/scene/skyBottom/1: -0.1")
expect_refusal(AColourOfThreeNumbers "[0, 0, 0]" "[0, 0, 0, 1]" "/fields/scene/skyTop: expected a colour of four")
expect_refusal(AColourThatIsNotThere "[0, 0, 0, 1]" "\"blue\"" "/fields/scene/skyBottom: expected a colour")
