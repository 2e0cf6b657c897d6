# The quorvi package: the imported programs quorvi::quorvigen and
# quorvi::saldringen, and the functions quorvi_add_gl_loader and
# quorvi_add_wgl_loader (see QuorviLoader.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/quorviTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/QuorviLoader.cmake")
