// A bright diagonal band that sweeps over the sprite, driven by the global value _Phase:
// -1 puts the band beyond the bottom left corner, 1 beyond the top right.
uniform sampler2D _MainTex;
uniform float _Phase;
uniform float _BandWidth;     // share of the diagonal; 0 means the default 0.25
uniform float _BandStrength;  // added brightness at the band's centre; 0 means the default 0.6

in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
  vec4 base = texture(_MainTex, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
  float width = _BandWidth > 0.0 ? _BandWidth : 0.25;
  float strength = _BandStrength > 0.0 ? _BandStrength : 0.6;
  // -1 at the bottom left corner, 1 at the top right
  float d = v_uv.x + (1.0 - v_uv.y) - 1.0;
  float band = 1.0 - smoothstep(0.0, width, abs(d - _Phase * (1.0 + width)));
  fragColor = vec4(base.rgb + vec3(band * strength) * base.a, base.a);
}
