# Compiles the templates below the calling folder into a static library, ahead of time: the engine makes
# "ui/shop/confirm_spend" of qrc:/templates/ui/shop/confirm_spend.qml. They are the files of a QML module rather than
# its types, since controllers ask for them by path and the parts beside them (a name with a capital) are found in
# their own folder. The module's name is the first part of every path in it.
set(CMAKE_AUTOMOC ON)

# `cmake --build build/release --target qml_lint` checks every template with qmllint and fails on a warning. It reads
# the sources, so that a part is found beside them and in "../big" as at run time, and the kit from its copy beside
# its qmldir in the build. Warnings that are noise for a line are turned off on that line, with the reason.
add_custom_target(qml_lint
    COMMAND Qt6::qmllint -I ${PROJECT_BINARY_DIR}/templates "$<TARGET_PROPERTY:qml_lint,files>"
    COMMAND_EXPAND_LISTS
    VERBATIM)

function(add_templates target uri)
    file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    list(FILTER templates EXCLUDE REGEX "^Kit/")
    set_source_files_properties(${templates} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
    qt_add_library(${target} STATIC)
    qt_add_qml_module(${target}
        URI ${uri}
        VERSION 1.0
        NO_PLUGIN
        NO_LINT
        RESOURCE_PREFIX /templates
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/templates/${uri}
        # Where the compiler finds the kit's and our items' types, so that it turns bindings into C++.
        IMPORT_PATH ${PROJECT_BINARY_DIR}/templates
        DEPENDENCIES QtQuick Kit Engine
        QML_FILES ${templates})
    target_link_libraries(${target} PRIVATE kit)
    list(TRANSFORM templates PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_property(TARGET qml_lint APPEND PROPERTY files ${templates})
    add_dependencies(qml_lint ${target})
endfunction()

