// A dial overlay lit from 12 o'clock clockwise up to the minute hand. _AngleInRad is the hand's
// clockwise angle from 12 in radians, shifted by -pi into (-pi, pi]: -pi lights nothing, pi
// lights the whole dial.
uniform sampler2D _MainTex;
uniform float _AngleInRad;
uniform vec4 _HighlightColor;  // white when the material does not set it

in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

const float kPi = 3.14159265;

void main() {
  vec2 p = vec2(v_uv.x - 0.5, 0.5 - v_uv.y);
  // clockwise from 12, 0 .. 2 pi
  float a = atan(p.x, p.y);
  if (a < 0.0) a += 2.0 * kPi;
  float hand = _AngleInRad + kPi;
  // a soft edge of about a degree keeps the sector's border smooth
  float lit = 1.0 - smoothstep(hand - 0.02, hand, a);
  vec4 tint = _HighlightColor * v_color;
  fragColor = texture(_MainTex, v_uv) * vec4(tint.rgb * tint.a, tint.a) * lit;
}
