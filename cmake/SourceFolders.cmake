# The folders of the program's own code, one library each (and res/'s
# headers); the layering's table has a row for each, the format covers them.
set(HUEMIX_SOURCE_FOLDERS numbers files mixer palette copystr settings history judge making language res desktop dialogkit widgets picker help details app)
