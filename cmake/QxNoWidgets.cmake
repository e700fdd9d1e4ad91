# Configure-time guard of the split between computations and windows.
#
# qx_require_no_widgets(<what> <targets...>)
#   Walks the link graph of each target (LINK_LIBRARIES and
#   INTERFACE_LINK_LIBRARIES, recursively through every target reached) and
#   stops the configuration with the chain of links when Qt Widgets can be
#   reached: Qt5::Widgets, any other target whose name ends in `_widgets`, or a
#   plain library item naming Qt5Widgets. Qt modules built on widgets (such as
#   Qt5::PrintSupport) are caught through their own link to Qt5::Widgets.
#   <what> names the targets in the message ("computation library").
#
# The graph must be complete when this runs: call it after every target of the
# checked libraries has been defined and linked.

# True when a link item stands for Qt Widgets or for one of our widget
# libraries.
function(_qx_is_widgets item out)
  set(hit FALSE)
  if(item MATCHES "^Qt[56]?::Widgets"
     OR item MATCHES "_widgets$"
     OR item MATCHES "(^|[/:])(-l)?(lib)?Qt[56]?Widgets([.]|$)")
    set(hit TRUE)
  endif()
  set(${out} ${hit} PARENT_SCOPE)
endfunction()

# The link items of one target. A generator expression is taken at its most,
# as every name in it: $<LINK_ONLY:x> (a private link of a static library)
# yields x, and a conditional link counts as if its condition held.
function(_qx_link_items target out)
  set(raw)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(own ${target} LINK_LIBRARIES)
    if(own)
      list(APPEND raw ${own})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND raw ${iface})
  endif()

  set(items)
  foreach(item IN LISTS raw)
    # target_link_libraries called from another folder wraps its items in
    # ::@(folder) ... ::@ markers.
    if(item MATCHES "^::@")
      continue()
    endif()
    if(item MATCHES "[$<>]")
      # Every name in it, expression keywords included: they are no
      # targets and name no widgets, so they cost nothing.
      string(REGEX MATCHALL "[A-Za-z0-9_.+/-]+(::[A-Za-z0-9_.+/-]+)*" names "${item}")
      list(APPEND items ${names})
    else()
      list(APPEND items "${item}")
    endif()
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

# Sets <out> to the chain "start -> ... -> widgets item" when Qt Widgets can be
# reached from <start>, to nothing otherwise. Breadth first, so the chain
# shown is a shortest one.
function(_qx_widgets_chain start out)
  set(queue ${start})
  set(seen ${start})
  set(_qx_from_${start} "")
  while(queue)
    list(POP_FRONT queue current)
    _qx_link_items(${current} items)
    foreach(item IN LISTS items)
      if(item IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${item}")
      set("_qx_from_${item}" "${current}")
      _qx_is_widgets("${item}" hit)
      if(hit)
        set(chain "${item}")
        set(step "${current}")
        while(NOT step STREQUAL "")
          set(chain "${step} -> ${chain}")
          set(step "${_qx_from_${step}}")
        endwhile()
        set(${out} "${chain}" PARENT_SCOPE)
        return()
      endif()
      if(TARGET "${item}")
        list(APPEND queue "${item}")
      endif()
    endforeach()
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(qx_require_no_widgets what)
  set(problems)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "${target} is listed as a ${what} but no such target exists.")
    endif()
    _qx_is_widgets(${target} hit)
    if(hit)
      list(APPEND problems "  ${target} is itself a widget library")
      continue()
    endif()
    _qx_widgets_chain(${target} chain)
    if(chain)
      list(APPEND problems "  ${chain}")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR
      "A ${what} must not use Qt Widgets, but Qt Widgets can be reached through its links:\n"
      "${text}\n"
      "Move the code that needs widgets into the area's widgets/ folder "
      "(library qx_<area>_widgets), or drop the link.")
  endif()
endfunction()
