// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, side by side: starts each program in turn on one X display and
// times it from the start to its window's first paint, seen through the
// DAMAGE extension on each window it creates (so the display must run no
// window manager or compositor, which would draw windows of their own), and
// reads its resident memory then. Alternates the two for N pairs and prints the medians and
// their ratios. With --ctrl-t, each program is started and painted first,
// then timed from a Ctrl+T typed into it (by the XTEST extension) to the
// first paint of the window that opens.
//
//   first_paint N PROGRAM BASELINE [--ctrl-t]
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds;
  long residentKiB;
};

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

class Display {
 public:
  Display() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) Fail("cannot reach the X display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || !damage->present) Fail("the X display has no DAMAGE extension");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~Display() { xcb_disconnect(connection_); }

  // Watches for the windows the next program creates.
  void Watch() {
    painted_ = XCB_NONE;
    WatchMore();
  }
  // Watches for the next windows of the same program.
  void WatchMore() {
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
  }
  void Unwatch() {
    const std::uint32_t none = 0;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &none);
    for (xcb_damage_damage_t damage : damages_) xcb_damage_destroy(connection_, damage);
    damages_.clear();
    Sync();
  }
  // Blocks until something is drawn into a window created since Watch; a
  // window is watched from its creation, before it can be shown.
  void AwaitDrawing() {
    for (;;) {
      xcb_generic_event_t* event = xcb_wait_for_event(connection_);
      if (event == nullptr) Fail("the X display went away");
      const std::uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        // An input-only window refuses, as an error event passed over here.
        xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        damages_.push_back(damage);
      }
      if (type == damageEvent_) {
        if (painted_ == XCB_NONE) painted_ = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
        free(event);
        return;
      }
      free(event);
    }
  }

  // The keyboard given to the first window the program drew into, as a
  // window manager would give it, the pointer over its middle.
  void Focus() {
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, painted_), nullptr);
    if (size == nullptr) Fail("the program's window went away");
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, painted_, root_, 0, 0), nullptr);
    if (at == nullptr) Fail("the program's window went away");
    xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0, static_cast<std::int16_t>(at->dst_x + size->width / 2),
                     static_cast<std::int16_t>(at->dst_y + size->height / 2));
    free(size);
    free(at);
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, painted_, XCB_CURRENT_TIME);
    Sync();
  }

  void TypeCtrlT() {
    const xcb_keycode_t control = KeyCode(0xffe3), t = KeyCode('t');
    for (const auto& [type, key] : {std::pair{XCB_KEY_PRESS, control}, {XCB_KEY_PRESS, t}, {XCB_KEY_RELEASE, t},
                                    {XCB_KEY_RELEASE, control}})
      xcb_test_fake_input(connection_, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
  }

  [[noreturn]] static void Fail(const char* why) {
    std::fprintf(stderr, "first_paint: %s\n", why);
    std::exit(1);
  }

 private:
  xcb_keycode_t KeyCode(xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
    if (map == nullptr) Fail("cannot read the keyboard map");
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count * map->keysyms_per_keycode && found == 0; ++i)
      if (symbols[i] == symbol) found = static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
    free(map);
    if (found == 0) Fail("the keyboard has no key for Ctrl+T");
    return found;
  }

  void Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
  }

  void Sync() {
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    Drain();
  }

  xcb_connection_t* connection_;
  std::vector<xcb_damage_damage_t> damages_;
  xcb_window_t root_;
  xcb_window_t painted_ = XCB_NONE;  // the first window the program started last drew into
  std::uint8_t damageEvent_ = 0;
};

Sample Run(Display& display, const char* program, bool ctrlT) {
  display.Watch();
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  Clock::time_point start = Clock::now();
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) Display::Fail("cannot start a program");
  display.AwaitDrawing();
  if (ctrlT) {
    // Painted and settled, then asked for the second window.
    usleep(500'000);
    display.Unwatch();
    display.Focus();
    // The program told of its focus before the keys come.
    usleep(200'000);
    display.WatchMore();
    start = Clock::now();
    display.TypeCtrlT();
    display.AwaitDrawing();
  }
  const Clock::time_point painted = Clock::now();
  // Let the first frame finish before reading its memory.
  usleep(200'000);
  const Sample sample{std::chrono::duration<double, std::milli>(painted - start).count(), ResidentKiB(pid)};
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  display.Unwatch();
  return sample;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool ctrlT = argc == 5 && std::string(argv[4]) == "--ctrl-t";
  if (argc != 4 && !ctrlT) {
    std::fputs("usage: first_paint N PROGRAM BASELINE [--ctrl-t]\n", stderr);
    return 2;
  }
  const int pairs = std::atoi(argv[1]);
  Display display;
  // One of each first, unmeasured, so that both start from a warm cache.
  Run(display, argv[2], ctrlT);
  Run(display, argv[3], ctrlT);
  std::vector<double> times[2];
  std::vector<long> memory[2];
  // Each pair's own ratio too: the two runs of a pair share the machine's
  // state of the moment, so their median drifts less than either median.
  std::vector<double> ratios;
  for (int i = 0; i < pairs; ++i) {
    Sample pair[2];
    for (int turn = 0; turn < 2; ++turn) {
      const int program = i % 2 == 0 ? turn : 1 - turn;
      pair[program] = Run(display, argv[2 + program], ctrlT);
    }
    for (int program = 0; program < 2; ++program) {
      times[program].push_back(pair[program].milliseconds);
      memory[program].push_back(pair[program].residentKiB);
    }
    ratios.push_back(pair[0].milliseconds / pair[1].milliseconds);
  }
  const double time[2] = {Median(times[0]), Median(times[1])};
  const long kib[2] = {Median(memory[0]), Median(memory[1])};
  std::printf("%s, medians of %d alternating pairs\n", ctrlT ? "Ctrl+T to the first paint" : "first paint", pairs);
  std::printf("%-10s %8.1f ms %8ld KiB  %s\n", "program", time[0], kib[0], argv[2]);
  std::printf("%-10s %8.1f ms %8ld KiB  %s\n", "baseline", time[1], kib[1], argv[3]);
  std::printf("ratio      %8.2f    %8.2f\n", time[0] / time[1], static_cast<double>(kib[0]) / kib[1]);
  std::printf("pair ratio %8.2f    (median of each pair's own)\n", Median(ratios));
  return 0;
}
