// Stand-in for the host's 3D viewer:
//     Stagelux JOBFILE
// The job file (written by the module's viewer link) names the scene file
// ("[JSON]" key "0") and the command buffer ("[APP]" key "Command_Buffer").
// The viewer loads the scene and renders it as a wire model with cairo into
// the scene's path followed by ".png", the 3D photo.  Then it watches the
// command word every 50 ms: 1 (reload) and 4 (the joint type changed) read
// the job file and the scene again and render anew, 3 ends it, 2 and 5 only
// answer; every command is acknowledged.  It ends on SIGTERM, and when the
// program that started it is gone.
//
// When HOHLPROFIL_STAGELUX_LOG names a file, "start" and then every command
// seen are appended to it, one a line, so that tests can follow it.
#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "JOVDraw3d/JOVDraw3dViewerBuffer.h"
#include "JOVDraw3d/JOVDraw3dWalk.h"
#include "JOVDraw3d/jsonArchiver.h"
#include "host/hostreplace.h"
#include "host/tools/stagelux_camera.h"

static const int JOB_LINE_SIZE = 1024;  // longer lines of the job file are left out
static const int POLL_MS = 50;
static const int PICTURE_WIDTH = 800, PICTURE_HEIGHT = 600, PICTURE_MARGIN = 20;
static const int ARC_SEGMENTS = 16, CIRCLE_SEGMENTS = 32;
static const int NESTING_MAX = 64;  // references within references
static const long Scene_File_Max = 64L << 20;  // bytes of a scene file read

static volatile sig_atomic_t stop_requested = 0;

static void On_Terminate(int) { stop_requested = 1; }

static void Log_Line(const char* text) {
  const char* log = std::getenv("HOHLPROFIL_STAGELUX_LOG");
  if (!log || !*log) return;
  const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  const std::string line = std::string(text) + "\n";
  const ssize_t written = write(fd, line.data(), line.size());
  (void)written;  // a lost log line changes nothing for the viewer
  close(fd);
}

/*
** Job file
*/

struct Job {
  std::string scene;   // the scene file
  std::string buffer;  // the command buffer's name, empty without one
};

// The text between the first double quote after '=' and the last one; a
// path value has its doubled backslashes single again.
static bool Quoted_Value(const char* line, bool path, std::string* value) {
  const char* open = std::strchr(line, '"');
  const char* close = std::strrchr(line, '"');
  if (!open || close == open) return false;
  value->clear();
  for (const char* p = open + 1; p < close; ++p) {
    if (path && p[0] == '\\' && p + 1 < close && p[1] == '\\') ++p;
    *value += *p;
  }
  return true;
}

static bool Read_Job(const char* file_name, Job* job) {
  FILE* file = std::fopen(file_name, "r");
  if (!file) return false;
  *job = Job{};
  char line[JOB_LINE_SIZE];
  std::string section;
  while (std::fgets(line, sizeof line, file)) {
    const size_t n = std::strlen(line);
    if (n == sizeof line - 1 && line[n - 1] != '\n') {  // too long: the rest goes too
      for (int c; (c = std::fgetc(file)) != EOF && c != '\n';) {
      }
      continue;
    }
    line[std::strcspn(line, "\r\n")] = '\0';
    if (line[0] == '[') {
      section = line;
    } else if (section == "[JSON]" && !std::strncmp(line, "0=", 2)) {
      if (Quoted_Value(line, true, &job->scene)) job->scene = job->scene.substr(0, job->scene.rfind('|'));
    } else if (section == "[APP]" && !std::strncmp(line, "Command_Buffer=", 15)) {
      Quoted_Value(line, false, &job->buffer);
    }
  }
  std::fclose(file);
  return !job->scene.empty();
}

/*
** Wire model of the scene
*/

struct Segment {
  JOVDraw3dVector a, b;
  double red, green, blue;
};

struct Drawing {
  std::vector<Segment>* segments;
  JOVDraw3dTransform base;  // placement of the list walked
  JOVDraw3dObjectPath path;
  JOVDraw3dObject* target;  // a reference's target, shown next by the walk
  JOVDraw3dTransform target_placement;
  int nesting;
};

static JOVDraw3dVector Plus(const JOVDraw3dVector& a, const JOVDraw3dVector& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

static JOVDraw3dVector Minus(const JOVDraw3dVector& a, const JOVDraw3dVector& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

static JOVDraw3dVector Times(const JOVDraw3dVector& a, double f) { return {a.x * f, a.y * f, a.z * f}; }

// The points of an arc from p0 through pm to p1, without its ends; none
// when the three lie on a line.
static void Arc_Points(const JOVDraw3dVector& p0, const JOVDraw3dVector& pm, const JOVDraw3dVector& p1,
                       std::vector<JOVDraw3dVector>* out) {
  const JOVDraw3dVector a = Minus(pm, p0), b = Minus(p1, p0);
  const JOVDraw3dVector w = Cross_JOVDraw3dVector(a, b);
  const double ww = Dot_JOVDraw3dVector(w, w);
  if (ww < 1e-24) return;
  const JOVDraw3dVector k = Cross_JOVDraw3dVector(
      Minus(Times(b, Dot_JOVDraw3dVector(a, a)), Times(a, Dot_JOVDraw3dVector(b, b))), w);
  const JOVDraw3dVector centre = Plus(p0, Times(k, 0.5 / ww));
  const JOVDraw3dVector r0 = Minus(p0, centre);
  const double radius = std::sqrt(Dot_JOVDraw3dVector(r0, r0));
  JOVDraw3dVector e1 = r0, n = w;
  Normalize_JOVDraw3dVector(&e1);
  Normalize_JOVDraw3dVector(&n);
  const JOVDraw3dVector e2 = Cross_JOVDraw3dVector(n, e1);  // turning from p0 towards pm
  const JOVDraw3dVector r1 = Minus(p1, centre);
  double sweep = std::atan2(Dot_JOVDraw3dVector(r1, e2), Dot_JOVDraw3dVector(r1, e1));
  if (sweep <= 0) sweep += 2 * M_PI;
  for (int i = 1; i < ARC_SEGMENTS; ++i) {
    const double t = sweep * i / ARC_SEGMENTS;
    out->push_back(Plus(centre, Plus(Times(e1, radius * std::cos(t)), Times(e2, radius * std::sin(t)))));
  }
}

// The closed outline with its arcs as short lines, moved to the origin.
static std::vector<JOVDraw3dVector> Outline_Loop(const JOVDraw3dPolygon& polygon, const JOVDraw3dVector& origin) {
  std::vector<JOVDraw3dVector> loop;
  const size_t n = polygon.points.size();
  for (size_t i = 0; i < n; ++i) {
    const JOVDraw3dVector p0 = Plus(origin, polygon.points[i]);
    loop.push_back(p0);
    for (const JOVDraw3dEdge* edge : polygon.edges) {
      JOVDraw3dVector through;
      if (edge && edge->index == static_cast<int32_t>(i) && edge->getArcPoint(&through))
        Arc_Points(p0, Plus(origin, through), Plus(origin, polygon.points[(i + 1) % n]), &loop);
    }
  }
  return loop;
}

static void Add_Segment(Drawing* d, const JOVDraw3dTransform& placement, const double rgb[3], JOVDraw3dVector a,
                        JOVDraw3dVector b) {
  a.transform(placement);
  b.transform(placement);
  d->segments->push_back(Segment{a, b, rgb[0], rgb[1], rgb[2]});
}

static void Add_Loop(Drawing* d, const JOVDraw3dTransform& placement, const double rgb[3],
                     const std::vector<JOVDraw3dVector>& loop) {
  for (size_t i = 0; i < loop.size(); ++i) Add_Segment(d, placement, rgb, loop[i], loop[(i + 1) % loop.size()]);
}

// Two outlines with lines between their corners (the arcs' inner points
// are not joined).
static void Add_Prism(Drawing* d, const JOVDraw3dTransform& placement, const double rgb[3],
                      const JOVDraw3dPolygon& bottom, const JOVDraw3dPolygon& top, const JOVDraw3dVector& origin,
                      const JOVDraw3dVector& vector) {
  Add_Loop(d, placement, rgb, Outline_Loop(bottom, origin));
  Add_Loop(d, placement, rgb, Outline_Loop(top, Plus(origin, vector)));
  const size_t n = std::min(bottom.points.size(), top.points.size());
  for (size_t i = 0; i < n; ++i)
    Add_Segment(d, placement, rgb, Plus(origin, bottom.points[i]), Plus(Plus(origin, vector), top.points[i]));
}

static void Add_Circle(Drawing* d, const JOVDraw3dTransform& placement, const double rgb[3],
                       const JOVDraw3dVector& centre, const JOVDraw3dVector& e1, const JOVDraw3dVector& e2,
                       double radius) {
  std::vector<JOVDraw3dVector> loop;
  for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
    const double t = 2 * M_PI * i / CIRCLE_SEGMENTS;
    loop.push_back(Plus(centre, Plus(Times(e1, radius * std::cos(t)), Times(e2, radius * std::sin(t)))));
  }
  Add_Loop(d, placement, rgb, loop);
}

static void Add_Box(Drawing* d, const JOVDraw3dTransform& placement, const double rgb[3], const JOVDraw3dBox& box) {
  JOVDraw3dBoundingBox b = {0, 0, 0, box.geometry[0], box.geometry[1], box.geometry[2], false};
  JOVDraw3dVector c[8];
  b.getCorners(c);
  for (JOVDraw3dVector& p : c) p = Plus(p, box.origin);
  for (int i = 0; i < 4; ++i) {
    Add_Segment(d, placement, rgb, c[i], c[(i + 1) % 4]);
    Add_Segment(d, placement, rgb, c[i + 4], c[(i + 1) % 4 + 4]);
    Add_Segment(d, placement, rgb, c[i], c[i + 4]);
  }
}

static void Add_Cylinder(Drawing* d, const JOVDraw3dTransform& placement, const double rgb[3],
                         const JOVDraw3dCylinder& cylinder) {
  JOVDraw3dVector axis = cylinder.dir;
  Normalize_JOVDraw3dVector(&axis);
  JOVDraw3dVector e1 = Cross_JOVDraw3dVector(axis, JOVDraw3d_Axis_Z);
  if (Dot_JOVDraw3dVector(e1, e1) < 1e-12) e1 = Cross_JOVDraw3dVector(axis, JOVDraw3d_Axis_X);
  Normalize_JOVDraw3dVector(&e1);
  const JOVDraw3dVector e2 = Cross_JOVDraw3dVector(axis, e1);
  const double radius = cylinder.geometry[0];
  const JOVDraw3dVector end = Plus(cylinder.origin, Times(axis, cylinder.geometry[1]));
  Add_Circle(d, placement, rgb, cylinder.origin, e1, e2, radius);
  Add_Circle(d, placement, rgb, end, e1, e2, radius);
  for (const JOVDraw3dVector& side : {e1, e2, Times(e1, -1), Times(e2, -1)})
    Add_Segment(d, placement, rgb, Plus(cylinder.origin, Times(side, radius)), Plus(end, Times(side, radius)));
}

static void Add_Part(Drawing* d, JOVDraw3dObject* object, const JOVDraw3dTransform& placement,
                     const double rgb[3]) {
  if (auto* extrusion = dynamic_cast<JOVDraw3dExtrusion*>(object)) {
    Add_Prism(d, placement, rgb, extrusion->outline, extrusion->outline, extrusion->origin, extrusion->vector);
  } else if (auto* beam = dynamic_cast<JOVDraw3dHaunchedBeam*>(object)) {
    Add_Prism(d, placement, rgb, beam->outline0, beam->outline1, beam->origin, beam->vector);
  } else if (auto* box = dynamic_cast<JOVDraw3dBox*>(object)) {
    Add_Box(d, placement, rgb, *box);
  } else if (auto* cylinder = dynamic_cast<JOVDraw3dCylinder*>(object)) {
    Add_Cylinder(d, placement, rgb, *cylinder);
  } else if (auto* sphere = dynamic_cast<JOVDraw3dSphere*>(object)) {
    Add_Circle(d, placement, rgb, sphere->origin, JOVDraw3d_Axis_X, JOVDraw3d_Axis_Y, sphere->radius);
    Add_Circle(d, placement, rgb, sphere->origin, JOVDraw3d_Axis_X, JOVDraw3d_Axis_Z, sphere->radius);
    Add_Circle(d, placement, rgb, sphere->origin, JOVDraw3d_Axis_Y, JOVDraw3d_Axis_Z, sphere->radius);
  }  // half-spaces, welds and the rest are not drawn
}

// Where the containers the walk went through put the object, and the colour
// of the nearest appearance (the object's own first).
static JOVDraw3dTransform Container_Placement(const Drawing* d) {
  JOVDraw3dTransform t = d->base;
  for (int i = 0; i < d->path.depth; ++i)
    if (auto* container = As_JOVDraw3dObject(d->path.items[i]))
      Compose_JOVDraw3dTransform(&t, container->getTransform(), t);
  return t;
}

static void Nearest_Colour(const Drawing* d, JOVDraw3dObject* object, double rgb[3]) {
  const JOVDraw3dObject* coloured = object->appearance ? object : nullptr;
  for (int i = d->path.depth - 1; i >= 0 && !coloured; --i) {
    const JOVDraw3dObject* container = As_JOVDraw3dObject(d->path.items[i]);
    if (container && container->appearance) coloured = container;
  }
  if (coloured) coloured->getColor(&rgb[0], &rgb[1], &rgb[2]);
  else rgb[0] = rgb[1] = rgb[2] = 0.8;
}

static int32_t Draw_Object(JOVDraw3dBaseObject* base_object, void* context);

static void Draw_List(std::vector<Segment>* segments, const JOVDraw3dObjectList& list,
                      const JOVDraw3dTransform& base, int nesting, int32_t flags) {
  Drawing d = {segments, base, {}, nullptr, JOVDraw3d_Identity_Transform, nesting};
  Walk_JOVDraw3dObject_Tree(&list, Draw_Object, &d, flags, &d.path);
}

static int32_t Draw_Object(JOVDraw3dBaseObject* base_object, void* context) {
  Drawing* d = static_cast<Drawing*>(context);
  const int32_t descend = JOVDRAW3D_WALK_PARTS | JOVDRAW3D_WALK_REFERENCES | JOVDRAW3D_WALK_SHARED;
  JOVDraw3dObject* object = As_JOVDraw3dObject(base_object);
  if (!object) return 0;
  double rgb[3];
  Nearest_Colour(d, object, rgb);
  JOVDraw3dTransform placement;
  if (object == d->target) {  // a reference's target, placed by the reference
    d->target = nullptr;
    Compose_JOVDraw3dTransform(&placement, object->getTransform(), d->target_placement);
    if (auto* assembly = dynamic_cast<JOVDraw3dAssembly*>(object)) {
      if (d->nesting < NESTING_MAX) Draw_List(d->segments, assembly->parts, placement, d->nesting + 1, descend);
    } else {
      Add_Part(d, object, placement, rgb);
    }
    return 0;
  }
  Compose_JOVDraw3dTransform(&placement, object->getTransform(), Container_Placement(d));
  if (auto* reference = dynamic_cast<JOVDraw3dObjectReference*>(object)) {
    d->target = reference->object;
    d->target_placement = placement;
    return descend;
  }
  if (dynamic_cast<JOVDraw3dAssembly*>(object)) return descend;
  Add_Part(d, object, placement, rgb);
  return 0;
}

/*
** Picture
*/

static cairo_status_t Write_To_File(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                             : CAIRO_STATUS_WRITE_ERROR;
}

// The picture is written as the module writes its files: under the short
// temporary name beside it, renamed there only whole.  A reader never sees
// half a picture, a picture whose name is as long as a file name may be is
// written too, and one left by a viewer killed on the way is removed by the
// module's next run.
static bool Save_Picture(cairo_surface_t* surface, const std::string& path) {
  FILE* file = Open_Replacing_File(path.c_str());
  if (!file) return false;
  if (cairo_surface_write_to_png_stream(surface, Write_To_File, file) != CAIRO_STATUS_SUCCESS) {
    Abandon_Replacing_File(file);
    return false;
  }
  return Finish_Replacing_File(file) == 0;
}

static bool Render_Picture(const std::vector<Segment>& segments, const std::string& path) {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  bool first = true;
  for (const Segment& s : segments)
    for (const JOVDraw3dVector& p : {s.a, s.b}) {
      double u, v;
      Project_Stagelux_Point(p, &u, &v);
      if (first) u0 = u1 = u, v0 = v1 = v, first = false;
      u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
  const double room_u = PICTURE_WIDTH - 2 * PICTURE_MARGIN, room_v = PICTURE_HEIGHT - 2 * PICTURE_MARGIN;
  double scale = std::min(u1 > u0 ? room_u / (u1 - u0) : 1.0, v1 > v0 ? room_v / (v1 - v0) : 1.0);
  if (!std::isfinite(scale) || scale <= 0) scale = 1.0;
  const double shift_u = PICTURE_WIDTH / 2.0 - scale * (u0 + u1) / 2, shift_v = PICTURE_HEIGHT / 2.0 - scale * (v0 + v1) / 2;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, PICTURE_WIDTH, PICTURE_HEIGHT);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.16, 0.18, 0.22);
  cairo_paint(cr);
  cairo_set_line_width(cr, 1.0);
  for (const Segment& s : segments) {
    double ua, va, ub, vb;
    Project_Stagelux_Point(s.a, &ua, &va);
    Project_Stagelux_Point(s.b, &ub, &vb);
    cairo_set_source_rgb(cr, s.red, s.green, s.blue);
    cairo_move_to(cr, shift_u + scale * ua, shift_v + scale * va);
    cairo_line_to(cr, shift_u + scale * ub, shift_v + scale * vb);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  const bool saved = Save_Picture(surface, path);
  cairo_surface_destroy(surface);
  return saved;
}

static bool Read_Scene_Text(const std::string& path, std::string* text) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= Scene_File_Max;
  if (ok) {
    text->resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < text->size()) {
      const ssize_t n = read(fd, text->data() + done, text->size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    text->resize(done);
  }
  close(fd);
  return ok;
}

// Loads the job's scene and renders it into its photo.
static void Show_Scene(const Job& job) {
  std::string text;
  if (!Read_Scene_Text(job.scene, &text)) {
    Print_JOVDraw3d_Message("Stagelux: cannot read the scene %s", job.scene.c_str());
    return;
  }
  JOVDraw3dScene scene;
  if (!Load_JOVDraw3dScene_Json(&scene, text.data(), text.size())) {
    Print_JOVDraw3d_Message("Stagelux: no scene in %s", job.scene.c_str());
    return;
  }
  std::vector<Segment> segments;
  Draw_List(&segments, scene.objects, JOVDraw3d_Identity_Transform, 0, 0);
  if (!Render_Picture(segments, job.scene + ".png"))
    Print_JOVDraw3d_Message("Stagelux: cannot write %s.png", job.scene.c_str());
}

static void Pause(int milliseconds) {
  struct timespec t = {0, milliseconds * 1000000L};
  nanosleep(&t, nullptr);  // a signal cuts it short
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s JOBFILE\n", argv[0]);
    return 2;
  }
  struct sigaction action = {};
  action.sa_handler = On_Terminate;
  sigaction(SIGTERM, &action, nullptr);
  const pid_t parent = getppid();
  Log_Line("start");

  Job job;
  if (!Read_Job(argv[1], &job)) Print_JOVDraw3d_Message("Stagelux: no scene in the job file %s", argv[1]);
  JOVDraw3dViewerCommandBuffer* buffer =
      job.buffer.empty() ? nullptr : Open_JOVDraw3dViewerCommandBuffer(job.buffer.c_str(), 3);
  if (!job.scene.empty()) Show_Scene(job);

  while (!stop_requested && getppid() == parent) {
    Pause(POLL_MS);
    const int32_t command = Get_JOVDraw3dViewerCommand(buffer);
    if (command == 0) continue;
    Log_Line(std::to_string(command).c_str());
    if ((command == 1 || command == 4) && Read_Job(argv[1], &job)) Show_Scene(job);
    Clear_JOVDraw3dViewerCommand(buffer);
    if (command == 3) break;
  }
  Close_JOVDraw3dViewerCommandBuffer(buffer);
  return 0;
}
