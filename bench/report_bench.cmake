# The report's benchmark: the committee's cross-check of a simulated contest
# (1,000 logs, 2,000,000 contacts by default) and, on request, the scoring
# run through the plug-in; the cross-check alone at scale and over hostile
# shapes of input. Needs the simulator of the report's tests.
if(NOT WIN32 AND TARGET report_simulator)
  add_executable(report_bench ${CMAKE_CURRENT_LIST_DIR}/report_bench.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/scale_shapes.cpp)
  target_link_libraries(report_bench PRIVATE report_simulator plugin_loader)
  target_compile_definitions(report_bench PRIVATE
    ZMT_BENCH_PLUGIN="$<TARGET_FILE:Stats>")
endif()
