// The drawing libraries (cairo, FreeType, libpng), loaded on the first
// drawing call rather than linked: a batch proof draws nothing, and linking
// them made every start of the program load and relocate them and the
// fifteen libraries they bring, which took longer than the proof itself.
//
// Every host file that draws includes this header in place of the
// libraries' own: their headers give the types, and each function the host
// calls is renamed below to the member of one table filled with dlsym, so
// that the drawing code calls the libraries as written.  A function missing
// from the table list fails the build at the rename (no member) or at the
// link (the libraries are not linked), so the two lists are kept in step.
#pragma once

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

// The functions the host uses, each named without its library's prefix.
#define HOST_CAIRO_FUNCTIONS(X)                                                                \
  X(clip) X(close_path) X(create) X(destroy) X(fill) X(fill_extents) X(fill_preserve)          \
  X(font_options_create) X(font_options_destroy) X(font_options_set_antialias)                 \
  X(font_options_set_hint_metrics) X(font_options_set_hint_style)                              \
  X(ft_font_face_create_for_ft_face) X(get_scaled_font) X(get_source) X(glyph_free)            \
  X(image_surface_create) X(image_surface_create_from_png_stream) X(image_surface_get_data)    \
  X(image_surface_get_format) X(image_surface_get_height) X(image_surface_get_stride)          \
  X(image_surface_get_width) X(line_to) X(matrix_init_identity) X(matrix_init_scale)           \
  X(move_to) X(new_path) X(paint) X(pattern_set_filter) X(pdf_surface_add_outline)             \
  X(pdf_surface_create_for_stream) X(pdf_surface_set_metadata) X(rectangle) X(restore) X(rotate) X(save)  \
  X(scale) X(scaled_font_create) X(scaled_font_destroy) X(scaled_font_extents)                 \
  X(scaled_font_glyph_extents) X(scaled_font_reference) X(scaled_font_text_extents)            \
  X(scaled_font_text_to_glyphs) X(set_antialias) X(set_dash) X(set_font_face)                  \
  X(set_font_options) X(set_font_size) X(set_line_cap) X(set_line_join) X(set_line_width)      \
  X(set_scaled_font) X(set_source_rgb) X(set_source_surface) X(show_glyphs) X(show_page)       \
  X(show_text_glyphs) X(status) X(status_to_string) X(stroke) X(surface_destroy)               \
  X(surface_finish) X(surface_flush) X(surface_mark_dirty) X(surface_status)                   \
  X(surface_write_to_png) X(toy_font_face_create) X(translate)

#define HOST_FREETYPE_FUNCTIONS(X) X(Init_FreeType) X(New_Face)

#define HOST_PNG_FUNCTIONS(X)                                                                 \
  X(create_info_struct) X(create_write_struct) X(destroy_write_struct) X(init_io)             \
  X(set_IHDR) X(set_compression_level) X(set_filter) X(set_longjmp_fn) X(write_end) X(write_info)         \
  X(write_row)

#define HOST_CAIRO_POINTER(name) decltype(&::cairo_##name) name;
#define HOST_FREETYPE_POINTER(name) decltype(&::FT_##name) name;
#define HOST_PNG_POINTER(name) decltype(&::png_##name) name;
struct HostGraphics {
  struct {
    HOST_CAIRO_FUNCTIONS(HOST_CAIRO_POINTER)
  } cairo;
  struct {
    HOST_FREETYPE_FUNCTIONS(HOST_FREETYPE_POINTER)
  } ft;
  struct {
    HOST_PNG_FUNCTIONS(HOST_PNG_POINTER)
  } png;
};
#undef HOST_CAIRO_POINTER
#undef HOST_FREETYPE_POINTER
#undef HOST_PNG_POINTER

// The table, loaded on the first call.  A library or function that is
// missing ends the program as the dynamic loader ends one whose library is
// missing (the same message, status 127): drawing was asked for and cannot
// be done.
const HostGraphics* Host_Graphics_Load(void);
extern const HostGraphics* Host_Graphics_Table;
inline const HostGraphics* Host_Graphics(void) {
  const HostGraphics* table = __atomic_load_n(&Host_Graphics_Table, __ATOMIC_ACQUIRE);
  return table ? table : Host_Graphics_Load();
}

#define cairo_clip Host_Graphics()->cairo.clip
#define cairo_close_path Host_Graphics()->cairo.close_path
#define cairo_create Host_Graphics()->cairo.create
#define cairo_destroy Host_Graphics()->cairo.destroy
#define cairo_fill Host_Graphics()->cairo.fill
#define cairo_fill_extents Host_Graphics()->cairo.fill_extents
#define cairo_fill_preserve Host_Graphics()->cairo.fill_preserve
#define cairo_font_options_create Host_Graphics()->cairo.font_options_create
#define cairo_font_options_destroy Host_Graphics()->cairo.font_options_destroy
#define cairo_font_options_set_antialias Host_Graphics()->cairo.font_options_set_antialias
#define cairo_font_options_set_hint_metrics Host_Graphics()->cairo.font_options_set_hint_metrics
#define cairo_font_options_set_hint_style Host_Graphics()->cairo.font_options_set_hint_style
#define cairo_ft_font_face_create_for_ft_face Host_Graphics()->cairo.ft_font_face_create_for_ft_face
#define cairo_get_scaled_font Host_Graphics()->cairo.get_scaled_font
#define cairo_get_source Host_Graphics()->cairo.get_source
#define cairo_glyph_free Host_Graphics()->cairo.glyph_free
#define cairo_image_surface_create Host_Graphics()->cairo.image_surface_create
#define cairo_image_surface_create_from_png_stream \
  Host_Graphics()->cairo.image_surface_create_from_png_stream
#define cairo_image_surface_get_data Host_Graphics()->cairo.image_surface_get_data
#define cairo_image_surface_get_format Host_Graphics()->cairo.image_surface_get_format
#define cairo_image_surface_get_height Host_Graphics()->cairo.image_surface_get_height
#define cairo_image_surface_get_stride Host_Graphics()->cairo.image_surface_get_stride
#define cairo_image_surface_get_width Host_Graphics()->cairo.image_surface_get_width
#define cairo_line_to Host_Graphics()->cairo.line_to
#define cairo_matrix_init_identity Host_Graphics()->cairo.matrix_init_identity
#define cairo_matrix_init_scale Host_Graphics()->cairo.matrix_init_scale
#define cairo_move_to Host_Graphics()->cairo.move_to
#define cairo_new_path Host_Graphics()->cairo.new_path
#define cairo_paint Host_Graphics()->cairo.paint
#define cairo_pattern_set_filter Host_Graphics()->cairo.pattern_set_filter
#define cairo_pdf_surface_add_outline Host_Graphics()->cairo.pdf_surface_add_outline
#define cairo_pdf_surface_create_for_stream Host_Graphics()->cairo.pdf_surface_create_for_stream
#define cairo_pdf_surface_set_metadata Host_Graphics()->cairo.pdf_surface_set_metadata
#define cairo_rectangle Host_Graphics()->cairo.rectangle
#define cairo_restore Host_Graphics()->cairo.restore
#define cairo_rotate Host_Graphics()->cairo.rotate
#define cairo_save Host_Graphics()->cairo.save
#define cairo_scale Host_Graphics()->cairo.scale
#define cairo_scaled_font_create Host_Graphics()->cairo.scaled_font_create
#define cairo_scaled_font_destroy Host_Graphics()->cairo.scaled_font_destroy
#define cairo_scaled_font_extents Host_Graphics()->cairo.scaled_font_extents
#define cairo_scaled_font_glyph_extents Host_Graphics()->cairo.scaled_font_glyph_extents
#define cairo_scaled_font_reference Host_Graphics()->cairo.scaled_font_reference
#define cairo_scaled_font_text_extents Host_Graphics()->cairo.scaled_font_text_extents
#define cairo_scaled_font_text_to_glyphs Host_Graphics()->cairo.scaled_font_text_to_glyphs
#define cairo_set_antialias Host_Graphics()->cairo.set_antialias
#define cairo_set_dash Host_Graphics()->cairo.set_dash
#define cairo_set_font_face Host_Graphics()->cairo.set_font_face
#define cairo_set_font_options Host_Graphics()->cairo.set_font_options
#define cairo_set_font_size Host_Graphics()->cairo.set_font_size
#define cairo_set_line_cap Host_Graphics()->cairo.set_line_cap
#define cairo_set_line_join Host_Graphics()->cairo.set_line_join
#define cairo_set_line_width Host_Graphics()->cairo.set_line_width
#define cairo_set_scaled_font Host_Graphics()->cairo.set_scaled_font
#define cairo_set_source_rgb Host_Graphics()->cairo.set_source_rgb
#define cairo_set_source_surface Host_Graphics()->cairo.set_source_surface
#define cairo_show_glyphs Host_Graphics()->cairo.show_glyphs
#define cairo_show_page Host_Graphics()->cairo.show_page
#define cairo_show_text_glyphs Host_Graphics()->cairo.show_text_glyphs
#define cairo_status Host_Graphics()->cairo.status
#define cairo_status_to_string Host_Graphics()->cairo.status_to_string
#define cairo_stroke Host_Graphics()->cairo.stroke
#define cairo_surface_destroy Host_Graphics()->cairo.surface_destroy
#define cairo_surface_finish Host_Graphics()->cairo.surface_finish
#define cairo_surface_flush Host_Graphics()->cairo.surface_flush
#define cairo_surface_mark_dirty Host_Graphics()->cairo.surface_mark_dirty
#define cairo_surface_status Host_Graphics()->cairo.surface_status
#define cairo_surface_write_to_png Host_Graphics()->cairo.surface_write_to_png
#define cairo_toy_font_face_create Host_Graphics()->cairo.toy_font_face_create
#define cairo_translate Host_Graphics()->cairo.translate

#define FT_Init_FreeType Host_Graphics()->ft.Init_FreeType
#define FT_New_Face Host_Graphics()->ft.New_Face

#define png_create_info_struct Host_Graphics()->png.create_info_struct
#define png_create_write_struct Host_Graphics()->png.create_write_struct
#define png_destroy_write_struct Host_Graphics()->png.destroy_write_struct
#define png_init_io Host_Graphics()->png.init_io
#define png_set_IHDR Host_Graphics()->png.set_IHDR
#define png_set_compression_level Host_Graphics()->png.set_compression_level
#define png_set_filter Host_Graphics()->png.set_filter
#define png_set_longjmp_fn Host_Graphics()->png.set_longjmp_fn  // behind png_jmpbuf
#define png_write_end Host_Graphics()->png.write_end
#define png_write_info Host_Graphics()->png.write_info
#define png_write_row Host_Graphics()->png.write_row
