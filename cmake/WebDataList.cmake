# Writes the list of data files the page downloads before the game starts, with their sizes
# (for the loading bar): cmake -DFOLDER=dir -DFILES=a;b -DLIST=out.json -P WebDataList.cmake
set(entries)
foreach(name ${FILES})
    file(SIZE ${FOLDER}/${name} size)
    list(APPEND entries "  {\"name\": \"${name}\", \"size\": ${size}}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE ${LIST} "[\n${body}\n]\n")
