# What the build would write for three libraries whose links disagree with
# their includes (see the headers beside this file).
set(HUEMIX_LAYER_FOLDERS low high loose stray)
set(HUEMIX_USES_low high)
set(HUEMIX_USES_high low)
set(HUEMIX_USES_loose low)
set(HUEMIX_USES_stray )
