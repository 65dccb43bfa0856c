# The layers, lowest first; a layer only links to those above it in this list.
set(GRAFIDA_CORE_LAYERS numeric molecule topology workspace)
set(GRAFIDA_QT_LAYERS dlgpack app)

foreach(layer IN LISTS GRAFIDA_CORE_LAYERS)
    add_subdirectory(src/${layer})
endforeach()
add_subdirectory(src/cli)

if(GRAFIDA_QT)
    find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
    set(CMAKE_AUTOMOC ON)
    foreach(layer IN LISTS GRAFIDA_QT_LAYERS)
        add_subdirectory(src/${layer})
    endforeach()
endif()
