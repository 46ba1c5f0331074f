/*
 * Builds a Detour navigation mesh from a flat floor by running the Recast steps: rectangles become
 * triangles, voxels, regions, contours, polygons and at last the bytes of a single tile.
 * BuildNavMesh gets those bytes from a cache keyed by the floor's exact values, which runs
 * MakeMeshData on a miss, and copies them into a mesh the caller owns. A failure travels as empty
 * bytes with a message and is cached like a success. The cache has no lock, so builds belong on
 * one thread.
 */
#include "engine/nav/NavMeshBuild.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace engine {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}

namespace {

// Heights of the build, in metres: everything stands on one level floor.
constexpr float kCellHeight = 0.1f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentClimb = 0.4f;
constexpr unsigned short kWalkFlag = 1;

// Recast objects come from its own allocator and must go back through the matching free call.
// These deleters do that on every early return of the build.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The four floor corners of a box, anticlockwise seen from above.
std::vector<float> Footprint(const NavBox& box) {
  // A box of 2 by 4 turned 90 degrees has c = 0 and s = 1, so the local corner (-1, -2) lands at
  // (-2, 1) from the centre: the box now spans 4 in x and 2 in z.
  const float rad = box.yaw * 3.14159265f / 180.f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float hx = box.size.x * 0.5f, hz = box.size.z * 0.5f;
  const float local[4][2] = {{-hx, -hz}, {-hx, hz}, {hx, hz}, {hx, -hz}};
  std::vector<float> out;
  for (const auto& p : local) {
    // Positive yaw turns +z towards +x, as the scene's rotations do.
    out.push_back(box.center.x + p[0] * c + p[1] * s);
    out.push_back(box.center.y);
    out.push_back(box.center.z - p[0] * s + p[1] * c);
  }
  return out;
}

// What one build gives: the tile data of the mesh, or why there is none.
struct MeshData {
  // Empty when the build failed; `error` then says why.
  std::vector<unsigned char> bytes;
  std::string error;
};

MeshData MakeMeshData(const NavFloor& floor) {
  auto fail = [](const char* why) { return MeshData{{}, why}; };
  if (floor.walkable.empty()) return fail("the floor has no walkable area");
  // The comparisons are written negated so that NaN settings are refused too.
  if (!(floor.cellSize > 0) || !(floor.agentRadius >= 0)) return fail("bad build settings");

  std::vector<float> verts;
  std::vector<int> tris;
  float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
  float bmax[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                   std::numeric_limits<float>::lowest()};
  for (const NavRect& r : floor.walkable) {
    // Sorting the corners accepts a rectangle given with min and max swapped; the winding below
    // depends on it.
    const float x0 = std::min(r.min.x, r.max.x), x1 = std::max(r.min.x, r.max.x);
    const float z0 = std::min(r.min.z, r.max.z), z1 = std::max(r.min.z, r.max.z);
    const float y = r.min.y;
    // Index of this rectangle's first vertex, since all rectangles share one vertex list.
    const int base = static_cast<int>(verts.size() / 3);
    for (float v : {x0, y, z0, x0, y, z1, x1, y, z1, x1, y, z0})
      verts.push_back(v);
    // Wound so that the face points up, as the rasteriser's walkable test expects.
    for (int i : {0, 1, 2, 0, 2, 3})
      tris.push_back(base + i);
    bmin[0] = std::min(bmin[0], x0);
    bmin[1] = std::min(bmin[1], y);
    bmin[2] = std::min(bmin[2], z0);
    bmax[0] = std::max(bmax[0], x1);
    bmax[1] = std::max(bmax[1], y);
    bmax[2] = std::max(bmax[2], z1);
  }
  // A level floor has no height of its own. The margin gives the voxel grid some, with headroom
  // for an agent, and later lets obstacles cut through the full height.
  bmin[1] -= 1.f;
  bmax[1] += kAgentHeight + 1.f;

  rcConfig cfg{};
  cfg.cs = floor.cellSize;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = 45.f;
  // Height and radius round up to whole voxels and climb rounds down, so rounding never favours
  // the agent. A radius of 0.4 with cells of 0.15 gives 3 cells, or 0.45 metres.
  cfg.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(kAgentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(floor.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region sizes count cells, not metres: with cells of 0.15, the 400 cells of the merge limit
  // cover 9 square metres.
  cfg.minRegionArea = 2 * 2;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.f;
  cfg.detailSampleMaxError = cfg.ch;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Bounds the grid before anything is allocated for it; with cells of 0.15 the limit is 600
  // metres a side.
  if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > 4000 || cfg.height > 4000)
    return fail("the floor is empty or too large for one tile");

  // False turns off Recast's logging and timers.
  rcContext ctx(false);
  std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("out of memory for the heightfield");
  const int ntris = static_cast<int>(tris.size() / 3);
  // Zero means not walkable; the marking call below raises the triangles that are flat enough.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(),
                          static_cast<int>(verts.size() / 3), tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                            areas.data(), ntris, *solid, cfg.walkableClimb))
    return fail("the floor could not be rasterised");

  std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return fail("the compact heightfield could not be built");
  // The compact form replaces it, so its memory is given back before the later steps allocate
  // theirs.
  solid.reset();

  // Obstacles are carved before the erosion, so that the clearance is kept around them too.
  for (const NavBox& box : floor.obstacles) {
    std::vector<float> poly = Footprint(box);
    rcMarkConvexPolyArea(&ctx, poly.data(), 4, bmin[1], bmax[1], RC_NULL_AREA, *chf);
  }
  // Shrinking the floor by the radius lets path finding treat the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("erosion failed");
  if (!rcBuildDistanceField(&ctx, *chf)) return fail("the distance field could not be built");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return fail("the regions could not be built");

  std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset,
                                RC_CONTOUR_TESS_WALL_EDGES))
    return fail("the contours could not be built");
  // Recast does not count an empty result as a failure, so a floor fully covered by obstacles has
  // to be caught here.
  if (cset->nconts == 0) return fail("nothing walkable is left after the obstacles");

  std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
    return fail("the polygon mesh could not be built");
  std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
  // Heights are sampled from the compact heightfield, which therefore has to live until this step.
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                       cfg.detailSampleMaxError, *dmesh))
    return fail("the detail mesh could not be built");
  if (pmesh->npolys == 0) return fail("nothing walkable is left after the obstacles");
  // Detour's query filters pass a polygon by its flag bits, so one left at zero could not be
  // walked on.
  for (int i = 0; i < pmesh->npolys; ++i) {
    if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkFlag;
  }

  // The parameters only point into the two meshes, which must stay alive until the data is made.
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These are in metres, whereas the Recast settings above hold the same sizes in voxels.
  params.walkableHeight = kAgentHeight;
  params.walkableRadius = floor.agentRadius;
  params.walkableClimb = kAgentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the mesh data could not be made");
  // Copied into a vector so that the cache owns ordinary memory; Detour's buffer then goes back to
  // Detour's allocator.
  MeshData out{std::vector<unsigned char>(data, data + size), {}};
  dtFree(data);
  return out;
}

// The floor as exact bit patterns, so that equal floors give equal keys.
std::vector<std::uint32_t> FloorKey(const NavFloor& floor) {
  std::vector<std::uint32_t> key;
  auto add = [&key](float v) { key.push_back(std::bit_cast<std::uint32_t>(v)); };
  add(floor.agentRadius);
  add(floor.cellSize);
  // The count marks where rectangles end. Without it, 7 rectangles of 6 values and 6 boxes of 7
  // values would both be 42 numbers with no telling them apart. Boxes need no count, being last.
  key.push_back(static_cast<std::uint32_t>(floor.walkable.size()));
  for (const NavRect& r : floor.walkable) {
    for (float v : {r.min.x, r.min.y, r.min.z, r.max.x, r.max.y, r.max.z})
      add(v);
  }
  for (const NavBox& b : floor.obstacles) {
    for (float v : {b.center.x, b.center.y, b.center.z, b.size.x, b.size.y, b.size.z, b.yaw})
      add(v);
  }
  return key;
}

// Every game start builds the same few floors: each floor's mesh data is made once per process
// and copied into a mesh of its own. The build depends on nothing but the floor.
const MeshData& MeshDataOf(const NavFloor& floor) {
  constexpr std::size_t kMostFloors = 64;
  static std::map<std::vector<std::uint32_t>, MeshData> made;
  auto key = FloorKey(floor);
  if (auto it = made.find(key); it != made.end()) return it->second;
  // A 65th different floor empties the whole cache. The reference returned by an earlier call dies
  // with it, so callers must finish with it before asking again.
  if (made.size() >= kMostFloors) made.clear();
  return made.emplace(std::move(key), MakeMeshData(floor)).first->second;
}

}  // namespace

// `error` may be null, and it is left untouched on success.
NavMeshPtr BuildNavMesh(const NavFloor& floor, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return NavMeshPtr();
  };
  const MeshData& made = MeshDataOf(floor);
  if (made.bytes.empty()) return fail(made.error);
  const int size = static_cast<int>(made.bytes.size());
  // The mesh will release this buffer itself, so it has to come from Detour's allocator, and each
  // mesh needs its own copy of the cached bytes.
  auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
  if (!data) return fail("out of memory for the mesh");
  std::copy(made.bytes.begin(), made.bytes.end(), data);

  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh) {
    dtFree(data);
    return fail("out of memory for the mesh");
  }
  // On success the flag passes the buffer to the mesh, which frees it along with the tile.
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("the mesh could not be initialised");
  }
  return mesh;
}

}  // namespace engine
