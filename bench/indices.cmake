# The scalar descriptor families over drug-like molecules, one figure per family.
grafida_add_bench(indices_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/indices_bench.cpp LIBS grafida_indices)
target_compile_definitions(indices_bench PRIVATE GRAFIDA_DATA_DIR="${GRAFIDA_DATA_DIR}"
                           GRAFIDA_BENCH_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/data")
