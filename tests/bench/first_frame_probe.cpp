// Notes the moment a program first puts pixels on the screen, with no help
// from the program: loaded with LD_PRELOAD, it stands in front of the xcb
// calls that Qt's backing store uses to show a painted frame, writes the
// monotonic clock to $ZORVANE_FIRST_FRAME_FILE on the first of them, and
// passes every call on unchanged.
#include <dlfcn.h>
#include <time.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> noted{false};

void note_first_frame(const char* how) {
  if (noted.exchange(true)) return;
  const char* path = std::getenv("ZORVANE_FIRST_FRAME_FILE");
  if (path == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (std::FILE* f = std::fopen(path, "w")) {
    std::fprintf(f, "%lld %s\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                 how);
    std::fclose(f);
  }
}

// The real function. Qt loads its xcb plugin, and with it libxcb-shm, as a
// local group that RTLD_NEXT does not search, so the library is asked by
// name (it is loaded by the time the first frame is shown).
template <typename Fn>
Fn next_of(const char* library, const char* name) {
  if (void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD)) {
    if (void* symbol = dlsym(handle, name)) return reinterpret_cast<Fn>(symbol);
  }
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The xcb types as the ABI sees them.
struct xcb_connection_t;
struct xcb_void_cookie_t {
  unsigned int sequence;
};

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset) {
  using Fn = decltype(&xcb_shm_put_image);
  static const Fn next = next_of<Fn>("libxcb-shm.so.0", "xcb_shm_put_image");
  note_first_frame("shm");
  return next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
              dst_x, dst_y, depth, format, send_event, shmseg, offset);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, uint32_t drawable, uint32_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y,
                                uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t* data) {
  using Fn = decltype(&xcb_put_image);
  static const Fn next = next_of<Fn>("libxcb.so.1", "xcb_put_image");
  note_first_frame("put");
  return next(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len,
              data);
}

}  // extern "C"
