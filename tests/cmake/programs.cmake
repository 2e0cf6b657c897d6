# The programs that quorvi builds, for the package tests: the install holds
# each with its manual page, and a subproject builds none of them but quorvi.
set(quorvi_programs quorvigen saldringen quorvigen-probe saldringen-probe quorvigen-es quorvigen-es-probe
                    quorvigen-egl quorvigen-egl-probe quorvigen-glx quorvigen-glx-probe quorvi-classic quorvi)
