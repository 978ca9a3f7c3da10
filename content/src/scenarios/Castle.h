#pragma once
// The castle of the siege and castle destruction scenes, on its island, in
// pieces the timeline can knock down one by one: the keep in the middle,
// four corner towers and eight stretches of wall, each a node of the
// director named as below, with a hit flash of its own ("Tower0/Flash"), a
// dust cloud where it stands ("Tower0Dust") and a fire over the keep
// ("KeepFire").

#include <string>
#include <vector>

#include "math/Types.h"
#include "scenarios/Cut.h"
#include "scenarios/Stage.h"

namespace content::scenarios {

struct CastlePiece {
    std::string name;
    engine::Vec3 at;  // the foot of the piece, in the world
    float yaw;
};

// Island and castle round a centre on the water; returns the pieces.
std::vector<CastlePiece> BuildCastle(const Stage& stage, const engine::Vec3& centre);

// The piece at "name" is hit at a time: its flash and dust burst.
void Hit(Cut& cut, const std::string& name, float at);
// It crumbles over two seconds, leaning towards turn and sinking into its
// footing, in a cloud of dust, throwing stones (named "Stone" + number, in
// the director) out in arcs onto the island round centre.
void Topple(Cut& cut, const CastlePiece& piece, const engine::Vec3& centre, float at,
            const engine::Vec3& turn, int firstStone, int stones);

// The cut stones the topplings throw.
void BuildStones(const Stage& stage, int count);

}  // namespace content::scenarios
