// A sprite whose masked parts take a tint: where the picture _TintMask is opaque, the colour is
// multiplied by _TintColor. Without a mask (white) the whole sprite is tinted; _TintColor
// defaults to white, which leaves the sprite as it is.
uniform sampler2D _MainTex;
uniform sampler2D _TintMask;
uniform vec4 _TintColor;

in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
  vec4 base = texture(_MainTex, v_uv);
  float mask = texture(_TintMask, v_uv).a;
  vec3 tinted = mix(base.rgb, base.rgb * _TintColor.rgb, mask);
  fragColor = vec4(tinted, base.a) * vec4(v_color.rgb * v_color.a, v_color.a);
}
