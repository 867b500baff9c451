// SPDX-License-Identifier: MIT
#include "runtime/render/svg_cost.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "runtime/render/svg_tags.hpp"

namespace cj {

namespace {
constexpr double kPi = 3.14159265358979323846;
// the rasteriser's flattening tolerance, pixels
constexpr double kTolerance = 0.25;
// what each piece of work costs, in pixels filled (see the header)
constexpr double kRowsPerShape = 1.0 / 64;
constexpr double kPerEdgeRow = 20;
constexpr double kPerStrokePoint = 2;
constexpr double kPerDash = 100;  // each dash is a stroke of its own: its points, edges, sorting

struct Point {
  double x = 0, y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // at least the largest factor any length is stretched by
  double Stretch() const { return std::sqrt(a * a + b * b + c * c + d * d); }
};
// `n`, then `m`
Affine operator*(const Affine& m, const Affine& n) {
  return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,       m.a * n.c + m.c * n.d,
          m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

// Reads the numbers of an attribute ("10,20 -3.5e2.5"), and a path's command letters.
// It reads the text where it lies: the text must outlive it.
class Reader {
 public:
  explicit Reader(const std::string& text) : _p(text.c_str()), _end(_p + text.size()) {}
  void SkipSeparators() {
    while (_p < _end && (SvgIsSpace(*_p) || *_p == ',')) ++_p;
  }
  bool Number(double& v) {
    SkipSeparators();
    char* after = nullptr;
    v = std::strtod(_p, &after);
    if (after == _p || !std::isfinite(v)) return false;
    _p = after;
    return true;
  }
  bool Pair(Point& p) { return Number(p.x) && Number(p.y); }
  // an arc's flag: one digit, which may touch the next number ("a1 1 0 11 5 5")
  bool Flag(bool& on) {
    SkipSeparators();
    if (_p >= _end || (*_p != '0' && *_p != '1')) return false;
    on = *_p++ == '1';
    return true;
  }
  // the command letter next, if it is one
  bool Letter(char& c) {
    SkipSeparators();
    if (_p >= _end || !SvgIsLetter(*_p)) return false;
    c = *_p++;
    return true;
  }
  bool AtEnd() {
    SkipSeparators();
    return _p >= _end;
  }
  // the unit after a number: "px", "%", ...
  std::string Unit() {
    const char* start = _p;
    while (_p < _end && (SvgIsLetter(*_p) || *_p == '%')) ++_p;
    return std::string(start, _p);
  }

 private:
  const char* _p;
  const char* _end;
};

// A length ("12", "3mm", "50%") in the document's units; `whole` is what 100% is.
std::optional<double> Length(const std::string& text, double whole) {
  Reader r(text);
  double v = 0;
  if (!r.Number(v)) return std::nullopt;
  const std::string unit = r.Unit();
  if (unit.empty() || unit == "px") return v;
  if (unit == "%") return v / 100 * whole;
  if (unit == "pt") return v * 96 / 72;
  if (unit == "pc") return v * 16;
  if (unit == "mm") return v * 96 / 25.4;
  if (unit == "cm") return v * 96 / 2.54;
  return v * 96;  // inches, and what else a unit may be: the largest
}

// "translate(10 20) rotate(30 5 5) ...", applied to the right of `m`. Unknown functions are
// passed over, as the rasteriser does.
Affine Transformed(Affine m, const std::string& text) {
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('(', at), close = text.find(')', at);
    if (open == std::string::npos || close == std::string::npos || close < open) break;
    std::string name = text.substr(at, open - at);
    name.erase(
        std::remove_if(name.begin(), name.end(), [](char c) { return SvgIsSpace(c) || c == ','; }),
        name.end());
    const std::string arguments = text.substr(open + 1, close - open - 1);
    Reader r(arguments);  // which reads `arguments` where it lies
    double v[6] = {0, 0, 0, 0, 0, 0};
    int n = 0;
    while (n < 6 && r.Number(v[n])) ++n;
    Affine t;
    if (name == "matrix" && n == 6) {
      t = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (name == "translate" && n >= 1) {
      t.e = v[0];
      t.f = n >= 2 ? v[1] : 0;
    } else if (name == "scale" && n >= 1) {
      t.a = v[0];
      t.d = n >= 2 ? v[1] : v[0];
    } else if (name == "rotate" && n >= 1) {
      const double r = v[0] * kPi / 180, cs = std::cos(r), sn = std::sin(r);
      const Affine turn{cs, sn, -sn, cs, 0, 0};
      if (n >= 3)
        t = Affine{1, 0, 0, 1, v[1], v[2]} * turn * Affine{1, 0, 0, 1, -v[1], -v[2]};
      else
        t = turn;
    } else if (name == "skewX" && n >= 1) {
      t.c = std::tan(v[0] * kPi / 180);
    } else if (name == "skewY" && n >= 1) {
      t.b = std::tan(v[0] * kPi / 180);
    }
    m = m * t;
    at = close + 1;
  }
  return m;
}

// Points round an elliptical arc from `from` to `to` (as path data gives it) that enclose it:
// the arc's own points pushed out so far that the straight lines between them pass outside it.
void ArcPoints(Point from, Point to, Point radii, double turnDegrees, bool large, bool sweep,
               std::vector<Point>& out) {
  double rx = std::fabs(radii.x), ry = std::fabs(radii.y);
  if (rx < 1e-9 || ry < 1e-9) return out.push_back(to);  // a line
  const double phi = turnDegrees * kPi / 180, cs = std::cos(phi), sn = std::sin(phi);
  const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
  const double x1 = cs * hx + sn * hy, y1 = -sn * hx + cs * hy;
  // radii too small to reach are made just large enough
  const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  if (reach > 1) rx *= std::sqrt(reach), ry *= std::sqrt(reach);
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  const double coef = (large != sweep ? 1 : -1) * std::sqrt(std::max(0.0, den > 0 ? num / den : 0));
  const double cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
  const double cx = cs * cx1 - sn * cy1 + (from.x + to.x) / 2;
  const double cy = sn * cx1 + cs * cy1 + (from.y + to.y) / 2;
  const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  double span = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
  if (sweep && span < 0) span += 2 * kPi;
  if (!sweep && span > 0) span -= 2 * kPi;
  constexpr int kSteps = 16;
  const double step = span / kSteps, out1 = 1 / std::cos(step / 2);
  for (int i = 0; i < kSteps; ++i) {  // the corners of the polygon round the arc
    const double a = start + step * (i + 0.5);
    const double ex = rx * out1 * std::cos(a), ey = ry * out1 * std::sin(a);
    out.push_back({cx + cs * ex - sn * ey, cy + sn * ex + cs * ey});
  }
  out.push_back(to);
}

// The control polygons of path data: every point a curve is drawn towards, so that the curve
// lies inside them and crosses a row no more often than they do. Stops where the data does
// not read, as the rasteriser does.
std::vector<std::vector<Point>> PathPolygons(const std::string& d) {
  std::vector<std::vector<Point>> out;
  Reader r(d);
  Point cur, start, lastControl;
  char command = 0, previous = 0;
  auto add = [&](Point p) {
    if (out.empty()) out.push_back({cur});
    out.back().push_back(p);
  };
  while (!r.AtEnd()) {
    char letter = 0;
    if (r.Letter(letter)) {
      if (!std::strchr("MmLlHhVvCcSsQqTtAaZz", letter)) break;
      command = letter;
    } else if (command == 0) {
      break;
    }
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const Point base = relative ? cur : Point{};
    auto at = [&](Point p) { return Point{p.x + base.x, p.y + base.y}; };
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    Point p, c1, c2;
    bool ok = true;
    switch (upper) {
      case 'M':
        if (!(ok = r.Pair(p))) break;
        cur = start = at(p);
        out.push_back({cur});
        command = relative ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L':
        if (!(ok = r.Pair(p))) break;
        add(cur = at(p));
        break;
      case 'H':
        if (!(ok = r.Number(p.x))) break;
        add(cur = {p.x + base.x, cur.y});
        break;
      case 'V':
        if (!(ok = r.Number(p.y))) break;
        add(cur = {cur.x, p.y + base.y});
        break;
      case 'C':
      case 'S':
      case 'Q':
      case 'T': {
        const bool cubic = upper == 'C' || upper == 'S';
        const char pp = static_cast<char>(std::toupper(static_cast<unsigned char>(previous)));
        const bool follows = cubic ? (pp == 'C' || pp == 'S') : (pp == 'Q' || pp == 'T');
        const Point reflected =
            follows ? Point{2 * cur.x - lastControl.x, 2 * cur.y - lastControl.y} : cur;
        if (upper == 'C' && !(ok = r.Pair(c1) && r.Pair(c2) && r.Pair(p))) break;
        if (upper == 'S' && !(ok = r.Pair(c2) && r.Pair(p))) break;
        if (upper == 'Q' && !(ok = r.Pair(c1) && r.Pair(p))) break;
        if (upper == 'T' && !(ok = r.Pair(p))) break;
        const Point first = upper == 'S' || upper == 'T' ? reflected : at(c1);
        add(first);
        if (cubic) add(lastControl = at(c2));
        if (!cubic) lastControl = first;
        add(cur = at(p));
        break;
      }
      case 'A': {
        Point radii;
        double turn = 0;
        bool large = false, sweep = false;
        if (!(ok = r.Pair(radii) && r.Number(turn) && r.Flag(large) && r.Flag(sweep) && r.Pair(p)))
          break;
        const Point end = at(p);
        std::vector<Point> around;
        ArcPoints(cur, end, radii, turn, large, sweep, around);
        for (Point q : around) add(q);
        cur = end;
        break;
      }
      case 'Z':
        add(cur = start);
        command = 0;  // takes no numbers: a number after it, without a letter, ends the data
        break;
    }
    if (!ok) break;
    previous = command;
  }
  return out;
}

// What a shape inherits from the tags around it.
struct Style {
  Affine transform;
  bool filled = true, stroked = false, roundJoins = false, roundCaps = false;
  double strokeWidth = 1, dashes = 0;  // the dash pattern's length; 0: none
};

// A tag's value of `name`, its style="..." first (which wins over the attribute).
std::optional<std::string> Property(const SvgTag& tag, const char* name) {
  std::optional<std::string> out;
  for (const SvgAttribute& a : tag.Attributes)
    if (a.Name == name) out = a.Value;
  for (const SvgAttribute& a : tag.Attributes) {
    if (a.Name != "style") continue;
    const std::string& s = a.Value;
    for (size_t at = 0; at < s.size();) {
      size_t semi = s.find(';', at);
      if (semi == std::string::npos) semi = s.size();
      const size_t colon = s.find(':', at);
      if (colon < semi) {
        std::string key = s.substr(at, colon - at);
        key.erase(std::remove_if(key.begin(), key.end(), SvgIsSpace), key.end());
        if (key == name) out = s.substr(colon + 1, semi - colon - 1);
      }
      at = semi + 1;
    }
  }
  if (out) {
    const size_t first = out->find_first_not_of(" \t\r\n");
    *out = first == std::string::npos ? "" : out->substr(first);
  }
  return out;
}

Style Inherited(Style s, const SvgTag& tag, double diagonal) {
  for (const SvgAttribute& a : tag.Attributes)
    if (a.Name == "transform") s.transform = Transformed(s.transform, a.Value);
  if (auto v = Property(tag, "fill")) s.filled = v->rfind("none", 0) != 0;
  if (auto v = Property(tag, "stroke")) s.stroked = v->rfind("none", 0) != 0;
  if (auto v = Property(tag, "stroke-width"))
    if (auto w = Length(*v, diagonal)) s.strokeWidth = std::fabs(*w);
  if (auto v = Property(tag, "stroke-linejoin")) s.roundJoins = v->rfind("round", 0) == 0;
  if (auto v = Property(tag, "stroke-linecap")) s.roundCaps = v->rfind("round", 0) == 0;
  if (auto v = Property(tag, "stroke-dasharray")) {
    Reader r(*v);
    double sum = 0, one = 0;
    while (r.Number(one)) sum += std::fabs(one);
    s.dashes = sum > 1e-6 ? sum : 0;  // a pattern of nothing draws no dashes
  }
  return s;
}

// The control polygons of a shape tag, in its own units; empty when it is not a shape.
std::vector<std::vector<Point>> ShapePolygons(const SvgTag& tag, double w, double h) {
  auto len = [&](const char* name, double whole) {
    for (const SvgAttribute& a : tag.Attributes)
      if (a.Name == name) return Length(a.Value, whole).value_or(0);
    return 0.0;
  };
  auto box = [](double x0, double y0, double x1, double y1) {
    return std::vector<std::vector<Point>>{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}};
  };
  const double diagonal = std::hypot(w, h);
  if (tag.Name == "rect") {
    const double x = len("x", w), y = len("y", h);
    return box(x, y, x + std::fabs(len("width", w)), y + std::fabs(len("height", h)));
  }
  if (tag.Name == "circle" || tag.Name == "ellipse") {
    const double cx = len("cx", w), cy = len("cy", h);
    const double rx = std::fabs(tag.Name == "circle" ? len("r", diagonal) : len("rx", w));
    const double ry = std::fabs(tag.Name == "circle" ? len("r", diagonal) : len("ry", h));
    return box(cx - rx, cy - ry, cx + rx, cy + ry);
  }
  if (tag.Name == "line") return {{{len("x1", w), len("y1", h)}, {len("x2", w), len("y2", h)}}};
  for (const SvgAttribute& a : tag.Attributes) {
    if (tag.Name == "path" && a.Name == "d") return PathPolygons(a.Value);
    if ((tag.Name == "polyline" || tag.Name == "polygon") && a.Name == "points") {
      std::vector<Point> points;
      Reader r(a.Value);
      for (Point p; r.Pair(p);) points.push_back(p);
      if (tag.Name == "polygon" && !points.empty()) points.push_back(points.front());
      return {points};
    }
  }
  return {};
}

// Points the rasteriser makes for a round join or cap of a stroke `width` pixels wide.
double RoundPoints(double width) {
  const double r = width / 2;
  if (r <= kTolerance) return 2;
  return std::ceil(kPi / (2 * std::acos(r / (r + kTolerance))));
}

// The document's area in its own units, as the root tag gives it.
struct Canvas {
  double x = 0, y = 0, w = SvgCost::kRasterEdge, h = SvgCost::kRasterEdge;
};

Canvas CanvasOf(const SvgTag& root) {
  Canvas c;
  std::optional<double> w, h;
  for (const SvgAttribute& a : root.Attributes) {
    if (a.Name == "viewBox") {
      Reader r(a.Value);
      Canvas box;
      if (r.Number(box.x) && r.Number(box.y) && r.Number(box.w) && r.Number(box.h) && box.w > 0 &&
          box.h > 0)
        return box;
    }
    if (a.Name == "width") w = Length(a.Value, SvgCost::kRasterEdge);
    if (a.Name == "height") h = Length(a.Value, SvgCost::kRasterEdge);
  }
  if (w && h && *w > 0 && *h > 0) {
    c.w = *w;
    c.h = *h;
  }
  return c;
}

// One shape's cost, in pixels filled, at `scale` pixels a unit.
double ShapeCost(const std::vector<std::vector<Point>>& local, const Style& style,
                 const Canvas& canvas, double scale) {
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  double rows = 0, length = 0, points = 0;
  for (const auto& polygon : local) {
    Point last;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Point p = style.transform.Apply(polygon[i]);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
      y1 = std::max(y1, p.y);
      if (i > 0) {
        const double lo = std::max(std::min(last.y, p.y), canvas.y);
        const double hi = std::min(std::max(last.y, p.y), canvas.y + canvas.h);
        rows += std::max(0.0, hi - lo);
        length += std::hypot(p.x - last.x, p.y - last.y);
      }
      last = p;
    }
    points += static_cast<double>(polygon.size());
  }
  if (points == 0) return 0;
  const double picture = canvas.w * canvas.h * scale * scale;
  auto covered = [&](double grow) {
    const double w = std::min(x1 + grow, canvas.x + canvas.w) - std::max(x0 - grow, canvas.x);
    const double h = std::min(y1 + grow, canvas.y + canvas.h) - std::max(y0 - grow, canvas.y);
    return w > 0 && h > 0 ? w * h * scale * scale : 0.0;
  };
  double cost = 0;
  if (style.filled) cost += picture * kRowsPerShape + covered(0) + rows * scale * kPerEdgeRow;
  if (style.stroked) {
    const double width = style.strokeWidth * style.transform.Stretch();  // document units
    const double widthPx = width * scale;
    // both sides of the line, and at every point a join whose edges span up to its width
    const double strokeRows = 2 * rows + points * std::min(2 * width, canvas.h) +
                              2 * static_cast<double>(local.size()) * std::min(width, canvas.h);
    const double dashes = style.dashes > 0 ? length / style.dashes : 0;
    const double join = style.roundJoins ? RoundPoints(widthPx) : 2;
    const double cap = style.roundCaps ? RoundPoints(widthPx) : 2;
    const double strokePoints =
        points * join + (2 * static_cast<double>(local.size()) + 2 * dashes) * cap;
    // a miter reaches out up to twice the width from the line
    cost += picture * kRowsPerShape + covered(2 * width) + strokeRows * scale * kPerEdgeRow +
            strokePoints * kPerStrokePoint + dashes * kPerDash;
  }
  return cost;
}

bool IsShape(std::string_view name) {
  return name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
         name == "polyline" || name == "polygon" || name == "path";
}
}  // namespace

double SvgCost::Of(const std::string& svg) {
  std::vector<Style> open;
  Canvas canvas;
  double scale = 1, total = 0;
  SvgTags::Each(svg, [&](const SvgTag& tag) {
    if (tag.Closes) {
      if (!open.empty()) open.pop_back();
      return true;
    }
    if (open.empty() && tag.Name == "svg") {
      canvas = CanvasOf(tag);
      scale = kRasterEdge / std::max(canvas.w, canvas.h);
    }
    const Style style = Inherited(open.empty() ? Style{} : open.back(), tag,
                                  std::hypot(canvas.w, canvas.h) / std::sqrt(2.0));
    if (IsShape(tag.Name))
      total += ShapeCost(ShapePolygons(tag, canvas.w, canvas.h), style, canvas, scale);
    if (!tag.SelfClosed) open.push_back(style);
    return std::isfinite(total);
  });
  return total / (kRasterEdge * kRasterEdge);
}

}  // namespace cj
