/* The settings file's INI reader for the browser build, where libinih (which the desktop build
   links, Debian's libinih-dev) cannot be had: Debian's mirror here serves no source of it to
   compile for WebAssembly. The one call the game makes, with libinih's meaning: [section]
   lines, name = value and name: value entries with the blanks around both taken off, ';' and
   '#' comments at the start of a line and ';' comments after a blank, a UTF-8 byte order mark
   at the start, and an entry's value going on in the lines below it that start with a blank
   (any of C's isspace; such a line has no comment).
   The handler returns nonzero when it took the entry. Returns 0, or the number of the first
   line that is neither a section nor an entry or whose entry the handler refused. */
#ifndef TW_WEB_INI_H
#define TW_WEB_INI_H

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*ini_handler)(void* user, const char* section, const char* name, const char* value);
typedef char* (*ini_reader)(char* str, int num, void* stream);

// Named apart from libinih's own, so that a test can hold the two side by side.
int tw_ini_parse_stream(ini_reader reader, void* stream, ini_handler handler, void* user);
#define ini_parse_stream tw_ini_parse_stream

#ifdef __cplusplus
}
#endif

#endif
