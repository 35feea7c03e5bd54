# Turns assets/ into the resource folder beside the programs. The script only rewrites what changed.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_target(resources ALL
    COMMAND ${SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/build_resources.py
            ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/resources
            --test-assets ${PROJECT_SOURCE_DIR}/tests/assets
            --password ${ORVANTA_CIPHER_PASSWORD} --salt ${ORVANTA_CIPHER_SALT}
    COMMENT "Building resources"
    VERBATIM)
