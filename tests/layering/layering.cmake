# The layers of docs/ARCHITECTURE.md, checked against the tree: every #include in a product
# folder's sources and every target_link_libraries of its CMakeLists.txt must follow the one
# table below. A folder may include its own headers and those of every folder (and Qt module)
# that its links reach, directly or through the folders below; its links must be exactly the
# table's row, and so must the arrows that the picture of docs/ARCHITECTURE.md draws for it, so
# that the table, the picture and CMake cannot drift apart.
#
#   cmake -DROOT=SOURCE_TREE -DQT_HEADERS=DIR -P layering.cmake
#
# QT_HEADERS is the directory that holds Qt's module directories (QtCore, QtGui, QtWidgets, ...).
# The check fails with one line for each include, link or arrow that runs against the table.
cmake_minimum_required(VERSION 3.25)

# "folder: what it links". Project folders by name, everything else as CMake names it. The two
# Qt rows are Qt's own, so that a folder linking Qt6::Widgets may include Qt's Gui and Core.
set(Layers
    "calc: Qt6::Core"
    "files: Qt6::Core"
    "formats: Qt6::Core"
    "store: calc formats files Qt6::Core"
    "ui: calc store Qt6::Widgets X11::xcb"
    "settings: ui store"
    "help: ui formats files version"
    "app: ui settings help"
    "cli: calc store formats files version Qt6::Core Threads::Threads"
    "version:"
    "Qt6::Widgets: Qt6::Gui"
    "Qt6::Gui: Qt6::Core"
)
# Built beside the product and free to include and link any of it.
set(Beside tests bench fuzz desktop)

if(NOT ROOT OR NOT QT_HEADERS)
    message(FATAL_ERROR "usage: cmake -DROOT=SOURCE_TREE -DQT_HEADERS=DIR -P layering.cmake")
endif()

set(faults)
macro(fault text)
    list(APPEND faults "${text}")
endmacro()

# Node names hold "::", which a variable name takes as it is.
set(products)
foreach(row IN LISTS Layers)
    string(REGEX MATCH "^([^:]+(::[^:]+)?):(.*)$" _ "${row}")
    set(node "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[^ ]+" links "${CMAKE_MATCH_3}")
    set("links_${node}" ${links})
    list(JOIN links " " "row_${node}")
    if(NOT node MATCHES "::")
        list(APPEND products "${node}")
    endif()
endforeach()

# What a node reaches through its links and theirs.
foreach(node IN LISTS products)
    set(reach ${links_${node}})
    set(index 0)
    list(LENGTH reach count)
    while(index LESS count)
        list(GET reach ${index} next)
        foreach(further IN LISTS "links_${next}")
            if(NOT further IN_LIST reach)
                list(APPEND reach "${further}")
            endif()
        endforeach()
        math(EXPR index "${index} + 1")
        list(LENGTH reach count)
    endwhile()
    set("reach_${node}" ${reach})
endforeach()

# Every folder the top CMakeLists.txt builds must have its place, so that no new folder escapes.
file(READ "${ROOT}/CMakeLists.txt" top)
string(REGEX MATCHALL "\n[ \t]*add_subdirectory\\([ \t]*[^ \t)]+" built "${top}")
foreach(call IN LISTS built)
    string(REGEX REPLACE "^\n[ \t]*add_subdirectory\\([ \t]*" "" folder "${call}")
    if(NOT folder IN_LIST products AND NOT folder IN_LIST Beside)
        fault("CMakeLists.txt builds ${folder}/, which has no row in the layering table")
    endif()
endforeach()

# The folder that holds each header by its name; a generated header by its template's name.
set(headerFolders ${products} ${Beside})
foreach(folder IN LISTS headerFolders)
    file(GLOB_RECURSE headers RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.h.in")
    foreach(header IN LISTS headers)
        get_filename_component(name "${header}" NAME)
        string(REGEX REPLACE "\\.in$" "" name "${name}")
        if(DEFINED "holder_${name}" AND folder IN_LIST products)
            fault("${header}: a header of this name is in ${holder_${name}}/ too, and one include path holds both")
        endif()
        set("holder_${name}" "${folder}")
    endforeach()
endforeach()

file(GLOB qtModules RELATIVE "${QT_HEADERS}" "${QT_HEADERS}/Qt*")
if(NOT "QtCore" IN_LIST qtModules)
    message(FATAL_ERROR "no QtCore in ${QT_HEADERS}")
endif()

# The node an include names: a project folder, a Qt module, or nothing (the system's headers).
function(included_node file name out)
    set(node "")
    if(name MATCHES "^(Qt[A-Za-z]+)/" AND CMAKE_MATCH_1 IN_LIST qtModules)
        string(REGEX REPLACE "^Qt" "Qt6::" node "${CMAKE_MATCH_1}")
    elseif(name MATCHES "/")
        get_filename_component(dir "${ROOT}/${file}" DIRECTORY)
        get_filename_component(target "${dir}/${name}" ABSOLUTE)
        file(RELATIVE_PATH relative "${ROOT}" "${target}")
        if(EXISTS "${target}" AND NOT relative MATCHES "^\\.\\./")
            string(REGEX REPLACE "/.*" "" node "${relative}")
        endif()
    elseif(DEFINED "holder_${name}")
        set(node "${holder_${name}}")
    else()
        foreach(module IN LISTS qtModules)
            if(EXISTS "${QT_HEADERS}/${module}/${name}")
                string(REGEX REPLACE "^Qt" "Qt6::" node "${module}")
                break()
            endif()
        endforeach()
    endif()
    set(${out} "${node}" PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS products)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp"
         "${ROOT}/${folder}/*.in")
    foreach(file IN LISTS sources)
        file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" name
                   "${line}")
            included_node("${file}" "${name}" node)
            if(node AND NOT node STREQUAL folder AND NOT node IN_LIST "reach_${folder}")
                if(NOT node MATCHES "::")
                    string(APPEND node "/")
                endif()
                fault("${file} includes ${name} of ${node}, which ${folder}/ does not reach (${folder}: ${row_${folder}})")
            endif()
        endforeach()
    endforeach()
endforeach()

# The links each product folder's CMakeLists.txt makes, by the folder of the target that links.
foreach(folder IN LISTS products)
    set("linked_${folder}")
endforeach()
set(calls)
foreach(folder IN LISTS products)
    file(GLOB_RECURSE lists "${ROOT}/${folder}/CMakeLists.txt")
    foreach(list IN LISTS lists)
        file(READ "${list}" text)
        string(REGEX REPLACE "#[^\n]*" "" text "${text}")
        string(REGEX MATCHALL "(qt_)?add_(library|executable)\\([ \t\n]*[^ \t\n)]+" defined
               "${text}")
        foreach(definition IN LISTS defined)
            string(REGEX REPLACE ".*\\([ \t\n]*" "" target "${definition}")
            set("folder_of_${target}" "${folder}")
        endforeach()
        string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" found "${text}")
        foreach(call IN LISTS found)
            string(REGEX REPLACE "^target_link_libraries\\(|\\)$" "" call "${call}")
            string(REGEX REPLACE "[ \t\n]+" "|" call "${call}")
            list(APPEND calls "${folder}/CMakeLists.txt|${call}")
        endforeach()
    endforeach()
endforeach()
foreach(call IN LISTS calls)
    string(REPLACE "|" ";" items "${call}")
    list(POP_FRONT items where target)
    if(DEFINED "folder_of_${target}")
        set(from "${folder_of_${target}}")
    else()
        fault("${where} links ${target}, a target no product folder makes")
        continue()
    endif()
    foreach(item IN LISTS items)
        if(item MATCHES "^(PUBLIC|PRIVATE|INTERFACE)$" OR item STREQUAL "")
            continue()
        endif()
        if(DEFINED "folder_of_${item}")
            set(item "${folder_of_${item}}")
        endif()
        if(NOT item STREQUAL from AND NOT item IN_LIST "linked_${from}")
            list(APPEND "linked_${from}" "${item}")
        endif()
    endforeach()
endforeach()
foreach(folder IN LISTS products)
    foreach(item IN LISTS "linked_${folder}")
        if(NOT item IN_LIST "links_${folder}")
            fault("${folder}/ links ${item}, which its row of the layering table does not have (${folder}: ${row_${folder}})")
        endif()
    endforeach()
    foreach(item IN LISTS "links_${folder}")
        if(NOT item IN_LIST "linked_${folder}")
            fault("the layering table has ${folder} -> ${item}, which ${folder}/CMakeLists.txt does not link")
        endif()
    endforeach()
endforeach()

# The picture of docs/ARCHITECTURE.md draws each folder's links as "folder/ --> what it links",
# words one blank apart; it must draw the table's every row that links anything, and no other.
file(READ "${ROOT}/docs/ARCHITECTURE.md" architecture)
string(REGEX MATCH "```\n[^`]*```" picture "${architecture}")
string(REGEX MATCHALL "[a-z]+/ --> [^ \n]+( [^ \n]+)*" arrows "${picture}")
set(drawn)
foreach(arrow IN LISTS arrows)
    string(REGEX MATCH "^([a-z]+)/ --> (.*)$" _ "${arrow}")
    set(folder "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "/( |$)" "\\1" targets "${CMAKE_MATCH_2}")
    string(REGEX MATCHALL "[^ ]+" targets "${targets}")
    list(APPEND drawn "${folder}")
    list(SORT targets)
    set(row ${links_${folder}})
    list(SORT row)
    if(NOT folder IN_LIST products)
        fault("docs/ARCHITECTURE.md draws ${folder}/, which has no row in the layering table")
    elseif(NOT targets STREQUAL row)
        fault("docs/ARCHITECTURE.md draws \"${arrow}\", and the layering table has ${folder}: ${row_${folder}}")
    endif()
endforeach()
foreach(folder IN LISTS products)
    list(LENGTH drawn before)
    list(REMOVE_ITEM drawn "${folder}")
    list(LENGTH drawn after)
    math(EXPR times "${before} - ${after}")
    if(times EQUAL 0 AND links_${folder})
        fault("docs/ARCHITECTURE.md draws no arrows of ${folder}/ (${folder}: ${row_${folder}})")
    elseif(times GREATER 1)
        fault("docs/ARCHITECTURE.md draws the arrows of ${folder}/ ${times} times")
    endif()
endforeach()

if(faults)
    foreach(text IN LISTS faults)
        message(NOTICE "${text}")
    endforeach()
    message(FATAL_ERROR "the tree runs against the layers of docs/ARCHITECTURE.md")
endif()
list(JOIN products " " names)
message(STATUS "the includes and links of ${names} follow the layers")
