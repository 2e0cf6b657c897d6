# The quorvi package: the imported programs quorvi::quorvigen,
# quorvi::saldringen, quorvi::quorvigen-probe, quorvi::saldringen-probe,
# quorvi::quorvigen-es, quorvi::quorvigen-es-probe, quorvi::quorvigen-egl,
# quorvi::quorvigen-egl-probe, quorvi::quorvigen-glx, quorvi::quorvigen-glx-probe,
# quorvi::quorvi-classic and quorvi::quorvi, and the functions
# quorvi_add_gl_loader, quorvi_add_wgl_loader, quorvi_add_gles_loader,
# quorvi_add_egl_loader and quorvi_add_glx_loader,
# which run quorvi::quorvi at build time (see QuorviLoader.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/quorviTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/QuorviLoader.cmake")
