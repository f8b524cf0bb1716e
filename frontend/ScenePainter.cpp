/*
 * Turns a camera or a preview's viewpoint into a View and paints one layer of the scene with it.
 * Draw and DrawPreview both call MakeView and pass the result to DrawLayer, which first gathers
 * shapes, shadow spots and effect vertices into member lists, then draws opaque shapes, shadows
 * and last the sorted see-through list. The lists, the mesh cache and the one instance buffer are
 * shared by world and previews, so a layer has to finish before the next starts. Open has to
 * succeed first, and the GL context must be current for drawing and for Close.
 */
#include "frontend/ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/PointLight.h"
#include "engine/render/PreviewView.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Camera.h"
#include "frontend/SurfaceGrain.h"

namespace frontend {
namespace {

using engine::Color;
using engine::Matrix4;
using engine::Vector3;

// Locations 2 to 8 advance once per instance and must match BindInstanceAttributes. Normals go
// through the inverse transpose, so they stay perpendicular to the surface under uneven scaling;
// that inverse needs a matrix with no zero axis, which MeshFor takes care of on the scale it
// returns.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmissive;
layout(location = 8) in vec4 iSurface;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vEmissive;
flat out vec2 vSurface;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 w = m * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = transpose(inverse(mat3(m))) * aNormal;
  vColor = iColor;
  vEmissive = iEmissive;
  vSurface = iSurface.xy;
  gl_Position = uViewProj * w;
}
)";

// Surface grains come from tiling pictures painted at start (SurfaceGrain), picked on the
// plane the face mostly looks along so walls get grain as well as grounds.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec4 vEmissive;
flat in vec2 vSurface;
uniform vec3 uLight;       // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;         // start, end; end <= start: none
uniform sampler2DArray uGrain;
uniform int uPointCount;
uniform vec4 uPointPos[8];    // effect lights: where, and range in w
uniform vec3 uPointColor[8];  // colour times intensity
out vec4 outColor;

float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 base = vColor.rgb;
  int kind = int(vSurface.x + 0.5);
  if (kind == 11) {  // sky: horizon haze to the colour overhead, a few soft clouds
    vec3 d = normalize(vWorld - uEye);
    float up = clamp(d.y * 2.2 + 0.05, 0.0, 1.0);
    vec3 sky = mix(uFogColor, base, up);
    vec2 c = d.xz / max(d.y + 0.25, 0.05) * 1.5;
    float cloud = smoothstep(0.55, 0.8, 0.6 * noise(c) + 0.4 * noise(c * 2.1 + 3.0)) * up;
    outColor = vec4(mix(sky, vec3(1.0), cloud * 0.35), 1.0);
    return;
  }
  vec3 glow = vec3(0.0);
  if (kind > 0) {
    vec3 a = abs(n);
    vec2 p = (a.y > 0.6 ? vWorld.xz : (a.x > a.z ? vWorld.zy : vWorld.xy)) / max(vSurface.y, 0.01);
    vec4 g = texture(uGrain, vec3(p * 0.125, float(kind - 1)));  // a picture spans 8 grain units
    base *= g.rgb * 2.0;
    if (kind == 1) glow = vec3(1.0, 0.95, 0.7) * g.a * 0.7;        // flowers
    else if (kind == 5) glow = vec3(0.4) * g.a;                    // glints
    else if (kind == 6) glow = vec3(1.0, 0.35, 0.05) * g.a;        // cracks
    else if (kind == 9) glow = vColor.rgb * 0.25 * g.a;            // inner light
  }
  vec3 lit = base;
  if (vEmissive.w < 0.5) {
    float d = max(dot(n, uLight), 0.0);
    float sky = 0.75 + 0.25 * n.y;  // a little more light from above than from the ground
    vec3 v = normalize(uEye - vWorld);
    vec3 h = normalize(uLight + v);
    float spec = pow(max(dot(n, h), 0.0), 24.0) * 0.18 * d;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.22;
    lit = base * (uAmbient * sky + uLightColor * d) + uLightColor * spec + base * rim;
    // Effect lights fall off smoothly to nothing at their range; a little wraps round, so a
    // fighter's side away from a fireball still catches some of it. They show most in the
    // shade: a ground in full sun takes less of them than it would burn out to white.
    float shade = 1.0 / (1.0 + dot(uLightColor, vec3(0.233)) * d);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 l = uPointPos[i].xyz - vWorld;
      float d2 = dot(l, l);
      float r = uPointPos[i].w;
      float k = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
      float face = max(dot(n, l * inversesqrt(max(d2, 1e-4))), 0.0) * 0.75 + 0.25;
      lit += base * uPointColor[i] * (k * k * face * shade);
    }
  }
  vec3 c = lit + vEmissive.rgb + glow;
  if (uFog.y > uFog.x) c = mix(c, uFogColor, clamp((length(vWorld - uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0));
  outColor = vec4(c, vColor.a);
}
)";

// The corner square runs from -1 to 1 and is laid flat on x and z, so iSpot.w is a true radius:
// with centre x 3 and radius 2 the spot spans x from 1 to 5.
constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iSpot;  // centre x, y, z and radius
uniform mat4 uViewProj;
out vec2 vCorner;
void main() {
  vCorner = aCorner;
  vec3 p = iSpot.xyz + vec3(aCorner.x * iSpot.w, 0.0, aCorner.y * iSpot.w);
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// Darkness holds at 0.45 out to a quarter of the radius and fades to nothing at the rim, so the
// square's corners, which lie beyond distance 1, stay invisible. At distance 0.625, halfway
// through the fade, alpha is 0.225.
constexpr const char* kShadowFragment = R"(#version 330 core
in vec2 vCorner;
out vec4 outColor;
void main() {
  float d = length(vCorner);
  float a = (1.0 - smoothstep(0.25, 1.0, d)) * 0.45;
  outColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Effect vertices are already in world space when DrawLayer builds them, so there is no model
// matrix and trails and billboards can share one buffer and one draw call.
constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The vertex colour tints the picture and its alpha fades it. Nearly clear pixels are dropped
// before blending, since they would cost work and change almost nothing.
constexpr const char* kEffectFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
  outColor = texture(uTex, vUV) * vColor;
  if (outColor.a < 0.01) discard;
}
)";

// The main camera wins; otherwise the first active camera in the object list is used. The result
// can be null, which Draw reports as false.
engine::Camera* SceneCamera() {
  if (engine::Camera* c = engine::Camera::main()) return c;
  for (engine::GameObject* go : engine::AllGameObjects())
    if (auto* c = go->GetComponent<engine::Camera>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

// The matrix is stored as m[row][column], while the shader rebuilds it from four column vectors.
// The translation in m[0][3], m[1][3], m[2][3] therefore lands in out[12], out[13], out[14].
void Columns(const Matrix4& m, float out[16]) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) out[c * 4 + r] = m.m[r][c];
}

// GL_TRUE makes GL transpose the row-major matrix on the way in. The program that owns loc must be
// the one in use.
void Upload(GLint loc, const Matrix4& m) { glUniformMatrix4fv(loc, 1, GL_TRUE, &m.m[0][0]); }

// Distance along the viewing direction, not straight-line distance, so things side by side on a
// plane facing the camera get equal depth. Points behind the eye come out negative.
float Depth(const ScenePainter::View& v, const Vector3& p) { return Vector3::Dot(p - v.eye, v.forward); }

}  // namespace

// If Close has not been called before, the GL objects are deleted here, so the context must still
// exist at that point. After an earlier Close this does nothing, because open_ is already false.
ScenePainter::~ScenePainter() { Close(); }

// Builds an orthonormal left-handed basis from directions that need not be unit length or
// perpendicular, then multiplies projection by view. Degenerate directions, clip distances, aspect
// and field of view are replaced or clamped, so no division here meets zero.
ScenePainter::View ScenePainter::MakeView(const Vector3& eye, const Vector3& forwardIn, const Vector3& upIn,
                                          bool orthographic, float fieldOfView, float orthographicSize,
                                          float aspect, float nearClip, float farClip) {
  View v;
  v.eye = eye;
  v.forward = forwardIn.sqrMagnitude() > 1e-12f ? forwardIn.normalized() : Vector3::forward;
  // Looking straight up or down makes this cross product zero when upIn is vertical. The first
  // fallback then takes the world's forward axis as the up hint; the second covers a view that is
  // parallel to that axis too.
  Vector3 right = Vector3::Cross(upIn, v.forward);
  if (right.sqrMagnitude() < 1e-12f) right = Vector3::Cross(Vector3::forward, v.forward);
  if (right.sqrMagnitude() < 1e-12f) right = Vector3::right;
  v.right = right.normalized();
  v.up = Vector3::Cross(v.forward, v.right).normalized();
  Matrix4 view;
  const Vector3 axes[3] = {v.right, v.up, v.forward};
  for (int r = 0; r < 3; ++r) {
    view.m[r][0] = axes[r].x;
    view.m[r][1] = axes[r].y;
    view.m[r][2] = axes[r].z;
    // The view matrix has to move the eye to the origin after turning, so the translation is the
    // eye's position measured along each axis, negated.
    view.m[r][3] = -Vector3::Dot(axes[r], eye);
  }
  // View space is left-handed like clip space (x right, y up, z into the screen), so the
  // projection needs no mirror.
  const float n = std::max(nearClip, 1e-3f), f = std::max(farClip, n + 1e-2f);
  aspect = aspect > 0.0f ? aspect : 1.0f;
  Matrix4 proj = Matrix4::Zero();
  if (orthographic) {
    // orthographicSize is half the visible height. With size 5 and aspect 2 the picture reaches 5
    // units up and 10 units sideways from its centre, since those points scale to exactly 1.
    const float s = std::max(orthographicSize, 1e-4f);
    proj.m[0][0] = 1.0f / (s * aspect);
    proj.m[1][1] = 1.0f / s;
    proj.m[2][2] = 2.0f / (f - n);
    proj.m[2][3] = -(f + n) / (f - n);
    proj.m[3][3] = 1.0f;
  } else {
    // The field of view is the vertical angle; at 90 degrees t is 1. The clamp keeps the tangent
    // away from 0 at one end and from infinity at the other.
    const float t = 1.0f / std::tan(engine::Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * engine::Deg2Rad);
    proj.m[0][0] = t / aspect;
    proj.m[1][1] = t;
    // These two terms map the near plane to -1 and the far plane to 1 after the divide by w, which
    // the last row sets to the view depth. With n 0.05 and f 100 they are about 1.001 and
    // -0.10005, so depth 0.05 gives -0.05 / 0.05 = -1.
    proj.m[2][2] = (f + n) / (f - n);
    proj.m[2][3] = -2.0f * f * n / (f - n);
    proj.m[3][2] = 1.0f;
  }
  v.viewProj = proj * view;
  return v;
}

bool ScenePainter::Open(SpriteAtlas* atlas) {
  atlas_ = atlas;
  if (!lit_.Build("lit", kLitVertex, kLitFragment) || !shadow_.Build("shadow", kShadowVertex, kShadowFragment) ||
      !effect_.Build("effect", kEffectVertex, kEffectFragment))
    return false;
  litViewProj_ = lit_.Uniform("uViewProj");
  litLight_ = lit_.Uniform("uLight");
  litLightColor_ = lit_.Uniform("uLightColor");
  litAmbient_ = lit_.Uniform("uAmbient");
  litEye_ = lit_.Uniform("uEye");
  litFogColor_ = lit_.Uniform("uFogColor");
  litFog_ = lit_.Uniform("uFog");
  litPointCount_ = lit_.Uniform("uPointCount");
  litPointPos_ = lit_.Uniform("uPointPos");
  litPointColor_ = lit_.Uniform("uPointColor");
  if (!particles_.Open()) return false;
  {
    constexpr int kGrainSize = 128;
    // The lit shader multiplies the base colour by the picture's rgb times two, so mid grey leaves
    // a colour as it is. The alpha channel is not opacity but a mask for the glow that some
    // patterns add.
    const std::vector<uint8_t> grain = BuildGrainLayers(kGrainSize);
    glGenTextures(1, &grainTexture_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, grainTexture_);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kGrainSize, kGrainSize, kGrainLayers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 grain.data());
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Texture coordinates come from world positions and run far outside 0 to 1, so the pictures
    // have to repeat. One picture covers 8 units times the pattern scale: at scale 0.5 it repeats
    // every 4 world units.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    lit_.Use();
    // Setting a uniform acts on the program in use, hence Use just before. Unit 1 belongs to the
    // grains for good, and DrawLayer binds them there; the effect shader's sampler keeps its
    // default unit 0 for the atlas.
    glUniform1i(lit_.Uniform("uGrain"), 1);
  }
  shadowViewProj_ = shadow_.Uniform("uViewProj");
  effectViewProj_ = effect_.Uniform("uViewProj");
  glGenBuffers(1, &instanceVbo_);

  // Two triangles covering the square from -1 to 1. This buffer never changes; only the spots in
  // shadowVbo_ are refilled for each layer.
  const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glGenVertexArrays(1, &shadowVao_);
  glGenBuffers(1, &shadowQuad_);
  glGenBuffers(1, &shadowVbo_);
  glBindVertexArray(shadowVao_);
  glBindBuffer(GL_ARRAY_BUFFER, shadowQuad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  // A divisor of 1 makes the spot advance per instance instead of per vertex, so all six corners
  // of one shadow read the same centre and radius.
  glVertexAttribDivisor(1, 1);

  glGenVertexArrays(1, &effectVao_);
  glGenBuffers(1, &effectVbo_);
  glBindVertexArray(effectVao_);
  glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
  // Nine floats make a stride of 36 bytes, with position at 0, texture coordinates at 12 and
  // colour at 20. The attribute setup is kept in the vertex array, so later frames only refill
  // effectVbo_.
  constexpr GLsizei kStride = sizeof(EffectVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(EffectVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(EffectVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(EffectVertex, r)));
  glBindVertexArray(0);
  // Draw, DrawPreview and Close return at once while this is false, so it is set only after all
  // buffers and arrays exist.
  open_ = true;
  return true;
}

void ScenePainter::Close() {
  if (!open_) return;
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  }
  // Both go together, because meshIndex_ holds positions in meshes_ and would otherwise point at
  // deleted meshes after a new Open.
  meshes_.clear();
  meshIndex_.clear();
  const GLuint buffers[] = {instanceVbo_, shadowQuad_, shadowVbo_, effectVbo_};
  glDeleteBuffers(4, buffers);
  const GLuint arrays[] = {shadowVao_, effectVao_};
  glDeleteVertexArrays(2, arrays);
  glDeleteTextures(1, &grainTexture_);
  grainTexture_ = 0;
  particles_.Close();
  lit_.Release();
  shadow_.Release();
  effect_.Release();
  open_ = false;
}

// Attaches the instance buffer to whichever vertex array is bound, so the caller binds the mesh's
// array first. The locations and their meaning must stay in step with the lit vertex shader and
// the Instance struct.
void ScenePainter::BindInstanceAttributes(size_t offset) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  constexpr GLsizei kStride = sizeof(Instance);
  // A matrix is too wide for one attribute, so its four columns take locations 2 to 5, each 16
  // bytes after the one before.
  for (int i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(2 + i);
    glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offset + offsetof(Instance, model) + i * 4 * sizeof(float)));
    glVertexAttribDivisor(2 + i, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offset + offsetof(Instance, color)));
  glVertexAttribDivisor(6, 1);
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offset + offsetof(Instance, emissive)));
  glVertexAttribDivisor(7, 1);
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offset + offsetof(Instance, surface)));
  glVertexAttribDivisor(8, 1);
}

// Unit meshes for the shapes that scale per axis; capsules by their proportions.
int ScenePainter::MeshFor(engine::MeshPrimitive primitive, const Vector3& size, Vector3& scale) {
  // The key decides which sizes share a mesh. Primitives that scale from a unit shape need only
  // their own number in the high bits, so all their sizes use one mesh and differ just in scale.
  Vector3 build = Vector3::one;
  long long key = static_cast<long long>(primitive) << 40;
  if (engine::ScalesFromUnit(primitive)) {
    // A flat axis would make the normals' matrix singular; a plane has no height anyway.
    auto keep = [](float v) { return std::fabs(v) < 1e-4f ? (v < 0.0f ? -1e-4f : 1e-4f) : v; };
    // Thin sizes are pushed out to 0.0001 with their sign kept, so a mirrored axis stays mirrored:
    // -0.00002 becomes -0.0001.
    scale = Vector3(keep(size.x), primitive == engine::MeshPrimitive::Plane ? 1.0f : keep(size.y), keep(size.z));
  } else {
    // Stretching a capsule unevenly would squash its round ends, so the mesh is built in its final
    // proportions at width 1 and then scaled evenly by d.
    const float d = std::max(std::fabs(size.x), 1e-4f);
    // Proportions are rounded to sixteenths so that nearly equal shapes share a mesh. Size (0.5,
    // 2, 0.5) gives d 0.5, tall 64 and deep 16, hence a mesh of 1 x 4 x 1 scaled by 0.5. The cap
    // of 4095 fits 12 bits, so tall and deep cannot overlap in the key.
    const int tall = std::clamp(static_cast<int>(std::lround(std::fabs(size.y) / d * 16.0f)), 0, 4095);
    const int deep = std::clamp(static_cast<int>(std::lround(std::fabs(size.z) / d * 16.0f)), 0, 4095);
    key |= (static_cast<long long>(tall) << 12) | deep;
    build = Vector3(1.0f, tall / 16.0f, deep / 16.0f);
    scale = Vector3(d, d, d);
  }
  // A mesh is built on first use and kept until Close. Callers get an index rather than a
  // reference, since meshes_ may grow and move while a layer is still being gathered.
  if (auto it = meshIndex_.find(key); it != meshIndex_.end()) return it->second;
  std::vector<engine::MeshVertex> verts;
  engine::BuildPrimitiveMesh(primitive, build, verts);
  Mesh m;
  m.count = static_cast<GLsizei>(verts.size());
  // A plane has no inside, so it is drawn without culling; the lit shader turns the normal round
  // on its back face.
  m.twoSided = primitive == engine::MeshPrimitive::Plane;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(engine::MeshVertex)), verts.data(),
               GL_STATIC_DRAW);
  // Only position and normal are recorded here. DrawInstances adds the per-instance attributes to
  // this same vertex array before each draw.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex),
                        reinterpret_cast<void*>(offsetof(engine::MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex),
                        reinterpret_cast<void*>(offsetof(engine::MeshVertex, normal)));
  glBindVertexArray(0);
  meshes_.push_back(m);
  const int index = static_cast<int>(meshes_.size()) - 1;
  meshIndex_[key] = index;
  return index;
}

// Draws count copies of one mesh in a single call. The lit program and its uniforms have to be set
// already, and data must be one contiguous block.
void ScenePainter::DrawInstances(const Mesh& mesh, const Instance* data, size_t count) {
  if (count == 0) return;
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Refilling the whole store on each call lets the driver hand out fresh memory, so a batch need
  // not wait for the GPU to finish reading the previous one from the same buffer.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), data, GL_STREAM_DRAW);
  BindInstanceAttributes(0);
  // Culling is set on every call in both directions, because the shadow and effect passes switch
  // it off between batches.
  if (mesh.twoSided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, static_cast<GLsizei>(count));
  ++drawCalls_;
}

// first and count are vertices within effectVbo_, which DrawLayer has filled beforehand together
// with the effect program's view matrix. Culling is off because ribbons can be seen from either
// side.
void ScenePainter::DrawEffects(size_t first, size_t count) {
  if (count == 0) return;
  effect_.Use();
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_ ? atlas_->texture() : 0);
  glBindVertexArray(effectVao_);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  ++drawCalls_;
}

// The effect lights nearest where the camera looks, up to the shader's limit.
void ScenePainter::UploadPointLights(const View& v, bool effects) {
  float pos[kMaxPointLights * 4], colour[kMaxPointLights * 3];
  int count = 0;
  if (effects) {
    // Picks the point the nearness of lights is measured from. When looking down, it is where the
    // view line meets height 0, at most 40 units away: eye height 10 and forward.y -0.5 give a
    // reach of 20. A level or rising view may never meet the ground, so it takes 10.
    const float reach = v.forward.y < -0.05f ? std::clamp(-v.eye.y / v.forward.y, 0.0f, 40.0f) : 10.0f;
    const Vector3 target = v.eye + v.forward * reach;
    lights_.clear();
    for (const engine::PointLight* l : engine::PointLight::All()) {
      // The shader divides by the range squared, so a light without a positive range must not get
      // through.
      if (!l->isActiveAndEnabled() || l->range <= 0.0f) continue;
      const float k = l->IntensityAt(static_cast<float>(engine::Time::time - l->startTime));
      if (k <= 0.001f) continue;
      const Vector3 p = l->transform().position();
      lights_.push_back({(p - target).sqrMagnitude(), p, l->range, l->color * k});
    }
    // Only the nearest few need ordering, so the rest of the list stays unsorted. The stored
    // distances are squared, which gives the same order without a square root.
    const size_t keep = std::min<size_t>(lights_.size(), kMaxPointLights);
    std::partial_sort(lights_.begin(), lights_.begin() + static_cast<std::ptrdiff_t>(keep), lights_.end(),
                      [](const LitPoint& a, const LitPoint& b) { return a.distance < b.distance; });
    for (; count < static_cast<int>(keep); ++count) {
      const LitPoint& l = lights_[static_cast<size_t>(count)];
      pos[count * 4] = l.at.x, pos[count * 4 + 1] = l.at.y, pos[count * 4 + 2] = l.at.z, pos[count * 4 + 3] = l.range;
      colour[count * 3] = l.colour.r, colour[count * 3 + 1] = l.colour.g, colour[count * 3 + 2] = l.colour.b;
    }
  }
  // The count is sent even when it is 0. Without that, a preview drawn after the world would still
  // be lit by the world's effect lights, since uniforms keep their values.
  glUniform1i(litPointCount_, count);
  if (count > 0) {
    glUniform4fv(litPointPos_, count, pos);
    glUniform3fv(litPointColor_, count, colour);
  }
}

bool ScenePainter::Draw(int width, int height) {
  if (!open_) return false;
  const engine::Camera* cam = SceneCamera();
  if (!cam) return false;
  const engine::Transform& t = cam->transform();
  // A window of no height gets a square aspect instead of a division by zero.
  const float aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
  const View v = MakeView(t.position(), t.forward(), t.up(), cam->orthographic, cam->fieldOfView,
                          cam->orthographicSize, aspect, cam->nearClipPlane, cam->farClipPlane);
  DrawLayer(v, 0, true);
  return true;
}

void ScenePainter::DrawPreview(const engine::PreviewView& p, int x, int y, int w, int h) {
  if (!open_ || w <= 0 || h <= 0) return;
  // The caller's viewport is put back at the end, so a preview can be drawn in the middle of other
  // work on the same framebuffer.
  GLint old[4];
  glGetIntegerv(GL_VIEWPORT, old);
  glViewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor, so this confines the depth clear to the
  // panel. Colour is not cleared: the preview goes over whatever the panel already shows, while
  // depth left by the world can no longer hide it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The direction to the target may have any length, as MakeView normalises it. The 5 is the
  // orthographic size, which a perspective view does not use.
  const View v = MakeView(p.eye, p.target - p.eye, Vector3::up, false, p.fieldOfView, 5.0f,
                          static_cast<float>(w) / h, 0.05f, 100.0f);
  DrawLayer(v, p.layer, false);
  glDisable(GL_SCISSOR_TEST);
  glViewport(old[0], old[1], old[2], old[3]);
}

// Paints one layer in a fixed order: gather, opaque shapes with depth writes, shadows, then
// see-through things. With effects false it leaves out shadows, trails, billboards, particles,
// haze and point lights, but see-through shapes are still drawn.
void ScenePainter::DrawLayer(const View& v, int layer, bool effects) {
  // Gather every shape: opaque ones by mesh, see-through ones with their distance.
  opaque_.clear();
  transparent_.clear();
  effectVerts_.clear();
  shadows_.clear();
  for (const engine::MeshRenderer* mr : engine::MeshRenderer::All()) {
    if (mr->layer != layer || !mr->isDrawn()) continue;
    shapes_.clear();
    mr->CollectShapes(shapes_);
    for (const engine::DrawShape& s : shapes_) {
      Vector3 scale;
      const int mesh = MeshFor(s.primitive, s.size, scale);
      Instance in;
      // The mesh scale stands on the right, so it acts in the shape's own axes before the model
      // matrix turns and places it.
      Columns(s.model * Matrix4::Scale(scale), in.model);
      const engine::Material& mat = s.material;
      in.color[0] = mat.color.r, in.color[1] = mat.color.g, in.color[2] = mat.color.b, in.color[3] = mat.color.a;
      in.emissive[0] = mat.emissive.r, in.emissive[1] = mat.emissive.g, in.emissive[2] = mat.emissive.b;
      in.emissive[3] = mat.unlit ? 1.0f : 0.0f;
      // The shader rounds this back to a whole number. 0 means the plain colour and 11 the sky;
      // other values read grain layer pattern - 1, so pattern 3 uses layer 2.
      in.surface[0] = static_cast<float>(mat.pattern);
      in.surface[1] = mat.patternScale;
      in.surface[2] = in.surface[3] = 0.0f;
      if (mat.transparent()) {
        // The shape's origin stands for the whole shape when sorting, so large see-through shapes
        // that cross each other are ordered by their centres alone.
        const Vector3 centre = s.model.MultiplyPoint3x4(Vector3::zero);
        transparent_.push_back({Depth(v, centre), 0, mesh, in, 0, 0});
      } else {
        opaque_.emplace_back(mesh, in);
      }
    }
    if (effects && mr->castShadow) {
      const Vector3 p = mr->transform().position();
      // Four floats per shadow, in the order iSpot expects. The lift of 0.02 keeps the spot from
      // flickering against the ground it lies on.
      shadows_.insert(shadows_.end(), {p.x, mr->shadowGroundY + 0.02f, p.z, mr->shadowSize()});
    }
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glFrontFace(GL_CW);  // faces wind clockwise seen from outside in a left-handed world
  glCullFace(GL_BACK);

  const engine::Light* sun = engine::Light::main();
  // The light's direction points the way the light travels, while the shader wants the way back
  // towards it, hence the sign change. Without a sun, fixed colours keep the scene visible.
  const Vector3 toLight = (sun ? sun->direction() : engine::Light::DefaultDirection()) * -1.0f;
  const Color lightColor = sun ? sun->color * sun->intensity : Color(1.0f, 0.97f, 0.9f);
  const Color ambient = sun ? sun->ambient : Color(0.42f, 0.44f, 0.5f);
  lit_.Use();
  Upload(litViewProj_, v.viewProj);
  glUniform3f(litLight_, toLight.x, toLight.y, toLight.z);
  glUniform3f(litLightColor_, lightColor.r, lightColor.g, lightColor.b);
  glUniform3f(litAmbient_, ambient.r, ambient.g, ambient.b);
  glUniform3f(litEye_, v.eye.x, v.eye.y, v.eye.z);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, grainTexture_);
  // Unit 0 has to be active again, since it is the one the atlas texture is bound to.
  glActiveTexture(GL_TEXTURE0);
  // The haze belongs to the world view; panel previews stay clear.
  const Color fog = sun ? sun->fogColor : Color(0.6f, 0.7f, 0.8f);
  // The colour is sent even where haze is off, because the sky pattern blends it in at the
  // horizon. Haze itself is switched off by sending start and end both as 0.
  glUniform3f(litFogColor_, fog.r, fog.g, fog.b);
  glUniform2f(litFog_, sun && effects ? sun->fogStart : 0.0f, sun && effects ? sun->fogEnd : 0.0f);
  UploadPointLights(v, effects);

  // Sorting by mesh puts equal meshes side by side, so each run becomes one call: indices 2, 0, 2,
  // 1 become 0, 1, 2, 2 and need three calls. Depth testing settles what hides what, so the order
  // among opaque shapes is free.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < opaque_.size();) {
    size_t j = i;
    sorted_.clear();
    while (j < opaque_.size() && opaque_[j].first == opaque_[i].first) sorted_.push_back(opaque_[j++].second);
    DrawInstances(meshes_[static_cast<size_t>(opaque_[i].first)], sorted_.data(), sorted_.size());
    i = j;
  }

  // Blended from here on; nothing see-through writes depth.
  glEnable(GL_BLEND);
  // Colour blends as usual, but alpha uses a factor of ONE so that the target stays opaque. Alpha
  // 0.5 over 1 gives 0.5 + 0.5 = 1, where the plain factor would give 0.75 and leave a hole in the
  // framebuffer's alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // See-through things are still tested against the opaque depth but leave no mark of their own,
  // so a nearer one never cuts away something blended behind it.
  glDepthMask(GL_FALSE);
  if (!shadows_.empty()) {
    shadow_.Use();
    Upload(shadowViewProj_, v.viewProj);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the spots slightly towards the viewer in depth, which helps the small lift hold at a
    // distance, where depth steps grow coarse.
    glPolygonOffset(-1.0f, -1.0f);
    glBindVertexArray(shadowVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadows_.size() * sizeof(float)), shadows_.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows_.size() / 4));
    ++drawCalls_;
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  if (effects) {
    // Weapon trails: a ribbon from the oldest edge to the newest, fading with age.
    const SpriteAtlas::Cell white = atlas_ ? atlas_->white() : SpriteAtlas::Cell{};
    // The ribbon samples a single point in the middle of the cell, so filtering cannot bleed in a
    // neighbouring picture, and trails can use the same shader and texture as the billboards.
    const float wu = (white.u0 + white.u1) * 0.5f, wv = (white.v0 + white.v1) * 0.5f;
    for (const engine::TrailRenderer* tr : engine::TrailRenderer::All()) {
      if (!tr->isActiveAndEnabled() || tr->edges().size() < 2) continue;
      const auto& e = tr->edges();
      const size_t first = effectVerts_.size();
      // Keeps the age division below from dividing by zero when a trail has no duration.
      const float life = tr->time > 0.0f ? tr->time : 1.0f;
      Vector3 mid;
      for (size_t i = 0; i + 1 < e.size(); ++i) {
        // Opacity falls in a straight line with age: at age 0.1 of a life of 0.4, three quarters
        // of the trail's alpha are left. The clamp stops edges past their life from going
        // negative.
        const float a0 = tr->color.a * engine::Clamp01(1.0f - e[i].age / life);
        const float a1 = tr->color.a * engine::Clamp01(1.0f - e[i + 1].age / life);
        const Color& c = tr->color;
        // The from side gets only 0.35 of the opacity, so the ribbon is strongest along the to
        // side.
        const EffectVertex p00{e[i].from.x, e[i].from.y, e[i].from.z, wu, wv, c.r, c.g, c.b, a0 * 0.35f};
        const EffectVertex p01{e[i].to.x, e[i].to.y, e[i].to.z, wu, wv, c.r, c.g, c.b, a0};
        const EffectVertex p10{e[i + 1].from.x, e[i + 1].from.y, e[i + 1].from.z, wu, wv, c.r, c.g, c.b, a1 * 0.35f};
        const EffectVertex p11{e[i + 1].to.x, e[i + 1].to.y, e[i + 1].to.z, wu, wv, c.r, c.g, c.b, a1};
        effectVerts_.insert(effectVerts_.end(), {p00, p01, p11, p00, p11, p10});
        mid = mid + e[i].to;
      }
      // The loop adds the to ends of all edges but the last, so the divisor is one less than the
      // edge count. This mean gives the whole ribbon a single depth for sorting.
      mid = mid * (1.0f / static_cast<float>(e.size() - 1));
      transparent_.push_back({Depth(v, mid), 1, -1, {}, first, effectVerts_.size() - first});
    }
    // Floating numbers and marks: quads facing the camera, one per picture of the row.
    for (const engine::Billboard* b : engine::Billboard::All()) {
      if (!b->isDrawn() || !atlas_) continue;
      glyphs_.clear();
      b->Glyphs(glyphs_);
      float total = 0.0f;
      std::vector<std::pair<const SpriteAtlas::Cell*, float>> row;
      for (const std::string& g : glyphs_) {
        const SpriteAtlas::Cell* c = g.empty() ? nullptr : &atlas_->Find(g);
        // Width follows the picture's own proportions: a cell 32 wide and 64 high at height 1 is
        // 0.5 wide. An empty name leaves a gap of half the height. The row keeps pointers into the
        // atlas, so the cells must stay where they are until the quads are built.
        const float w = c && c->height > 0 ? b->height * c->width / c->height : b->height * 0.5f;
        row.emplace_back(c, w);
        total += w + b->height * b->spacing;
      }
      // The loop adds spacing after every picture, so the last one is taken off again. Two
      // pictures 0.5 wide with height 1 and spacing 0.1 give 1.2 - 0.1 = 1.1, and the row starts
      // at -0.55 to sit centred.
      total -= b->height * b->spacing;
      const Vector3 centre = b->transform().position();
      const size_t first = effectVerts_.size();
      float x = -total * 0.5f;
      const Color& col = b->color;
      // Each picture twice: a dark copy a little down and right first, so the row reads over
      // bright and dark grounds alike.
      const Vector3 drop = (v.right - v.up) * (b->height * 0.06f);
      for (const auto& [c, w] : row) {
        if (c) {
          const Vector3 l = centre + v.right * x, r = centre + v.right * (x + w);
          const Vector3 up = v.up * (b->height * 0.5f);
          // Depth is not written here, so later triangles simply cover earlier ones. Going picture
          // by picture from the left also lets each picture cover the dark copy spilling over from
          // the one before it.
          for (int pass = 0; pass < 2; ++pass) {
            const Vector3 o = pass == 0 ? drop : Vector3::zero;
            const Color k = pass == 0 ? Color(0.0f, 0.0f, 0.0f, col.a * 0.6f) : col;
            const Vector3 p0 = l - up + o, p1 = r - up + o, p2 = r + up + o, p3 = l + up + o;
            // v1 goes to the bottom corners and v0 to the top ones, as v grows downwards in the
            // cell while up grows upwards in the world.
            const EffectVertex q0{p0.x, p0.y, p0.z, c->u0, c->v1, k.r, k.g, k.b, k.a};
            const EffectVertex q1{p1.x, p1.y, p1.z, c->u1, c->v1, k.r, k.g, k.b, k.a};
            const EffectVertex q2{p2.x, p2.y, p2.z, c->u1, c->v0, k.r, k.g, k.b, k.a};
            const EffectVertex q3{p3.x, p3.y, p3.z, c->u0, c->v0, k.r, k.g, k.b, k.a};
            effectVerts_.insert(effectVerts_.end(), {q0, q1, q2, q0, q2, q3});
          }
        }
        x += w + b->height * b->spacing;
      }
      if (effectVerts_.size() > first)
        transparent_.push_back({b->depthTest ? Depth(v, centre) : -1e9f, b->depthTest ? 1 : 2, -1, {}, first,
                                effectVerts_.size() - first});
    }
  }

  // The particles in one call after the world's see-through things, under the numbers.
  if (effects) {
    particles_.Gather(engine::Time::time, v.eye, v.right, v.up, v.forward);
    // The key -1e8 lies below any ordinary depth but above -1e9, which places the particles after
    // the world's things and before the billboards that ignore depth.
    if (particles_.particles() > 0) transparent_.push_back({-1e8f, 3, -1, {}, 0, 0});
  }

  // See-through things far to near; neighbours of one kind and mesh share a call.
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });
  // All effect vertices go up once, before the first draw, because the entries refer to ranges of
  // this buffer. The view matrix stays with the effect program, so switching programs in the loop
  // below does not lose it.
  if (!effectVerts_.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectVerts_.size() * sizeof(EffectVertex)),
                 effectVerts_.data(), GL_STREAM_DRAW);
    effect_.Use();
    Upload(effectViewProj_, v.viewProj);
  }
  for (size_t i = 0; i < transparent_.size();) {
    const Transparent& head = transparent_[i];
    size_t j = i + 1;
    if (head.kind == 0) {
      sorted_.clear();
      sorted_.push_back(head.instance);
      // Only direct neighbours are joined, as reaching further would break the far-to-near order:
      // meshes A, A, B, A take three calls.
      while (j < transparent_.size() && transparent_[j].kind == 0 && transparent_[j].mesh == head.mesh)
        sorted_.push_back(transparent_[j++].instance);
      // An effect or particle entry may have switched programs since the opaque pass. The lit
      // uniforms set earlier are still in place, so Use is enough.
      lit_.Use();
      DrawInstances(meshes_[static_cast<size_t>(head.mesh)], sorted_.data(), sorted_.size());
    } else if (head.kind == 3) {
      drawCalls_ += particles_.Draw(v.viewProj);
    } else {
      // Effect runs stored one after another in gathering order can join into one call.
      size_t count = head.count;
      // A run grows only while the next entry starts exactly where it ends: first 0 with 12
      // vertices and first 12 with 24 become one call of 36. Kinds must match too, since they
      // differ in depth testing.
      while (j < transparent_.size() && transparent_[j].kind == head.kind && transparent_[j].first == head.first + count)
        count += transparent_[j++].count;
      // With the test off these billboards show even through walls. It comes back on at once, so
      // that it holds for whatever entry follows.
      if (head.kind == 2) glDisable(GL_DEPTH_TEST);
      DrawEffects(head.first, count);
      if (head.kind == 2) glEnable(GL_DEPTH_TEST);
    }
    i = j;
  }
  // glClear leaves the depth buffer alone while depth writes are off, so the next clear depends on
  // this line. Culling and depth testing end up off, but blending stays on for whoever draws next.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace frontend
