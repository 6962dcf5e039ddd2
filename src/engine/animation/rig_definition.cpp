/*
 * Reads an animation file into a RigDefinition and finds its parts and clips by name. Parse goes
 * in a fixed order: parts first, since tracks refer to them by index, then clips, each of which
 * may build on earlier ones, and last the clip names that may point forward. Load keeps the result
 * for each name, and Include uses it to merge another rig. Bad input ends in a Fail on the node at
 * fault, and the code after it counts on Fail not returning.
 */
#include "engine/animation/rig_definition.h"

#include <set>

#include "engine/storage/data_node.h"

namespace engine {
namespace {

using Channel = RigDefinition::Channel;
using Clip = RigDefinition::Clip;
using Track = RigDefinition::Track;

int PartAt(const RigDefinition& rig, const std::string& name, const DataNode& entry) {
    const int part = rig.PartNamed(name);
    if (part == RigDefinition::kNone) entry.Fail("there is no part \"" + name + "\"");
    return part;
}

// Names must be unique, as PartNamed stops at the first match.
void AddPart(RigDefinition& rig, RigDefinition::Part part, const DataNode& entry) {
    if (rig.PartNamed(part.name) != RigDefinition::kNone) entry.Fail("is used twice: \"" + part.name + "\"");
    rig.parts.push_back(std::move(part));
}

/// Appends the parts and the clips of another rig.
void Include(RigDefinition& rig, const DataNode& name) {
    // Checked on the raw file before Load parses it: a rig that includes itself, directly or
    // through another, fails here instead of loading without end.
    const DataNode file = DataNode::Load("animations/" + name.Text() + ".toml");
    for (const DataNode& entry : file["part"].Items()) {
        if (entry["include"]) name.Fail("names a rig that itself includes one");
    }
    const auto other = RigDefinition::Load(name.Text());
    const int first = static_cast<int>(rig.parts.size());
    // Part numbers shift by the parts already present: with 3 of them, part 1 becomes 4. Negative
    // ones, kNone and kSelf, stay as they are.
    const auto moved = [first](int part) { return part < 0 ? part : first + part; };

    for (RigDefinition::Part part : other->parts) {
        part.parent = moved(part.parent);
        // Otherwise the part would turn around the origin of the including rig.
        if (!part.pivot) part.pivot = other->origin;
        AddPart(rig, std::move(part), name);
    }
    for (const Clip& clip : other->clips) {
        // The clip is copied whole, but its tracks are keyed by part number and have to be entered
        // again under the moved ones.
        auto& tracks = rig.clips.emplace_back(clip).tracks;
        tracks.clear();
        for (const auto& [target, track] : clip.tracks) tracks[{moved(target.first), target.second}] = track;
    }
}

void ParseParts(RigDefinition& rig, const std::vector<DataNode>& entries) {
    for (const DataNode& entry : entries) {
        if (entry["include"]) {
            Include(rig, entry["include"]);
            continue;
        }
        RigDefinition::Part part{.name = entry["name"].Text(), .hidden = entry["hidden"].BoolOr(false)};
        part.picture = entry["picture"].TextOr("#" + part.name);
        if (entry["pivot"]) part.pivot = entry["pivot"].Point();
        AddPart(rig, std::move(part), entry["name"]);
    }
    // A second pass, so that a part can name a parent listed after it.
    for (const DataNode& entry : entries) {
        const DataNode parent = entry["parent"];
        if (!parent) continue;
        const int part = rig.PartNamed(entry["name"].Text());
        rig.parts[part].parent = PartAt(rig, parent.Text(), parent);
        // Earlier links were checked as they were made, so a new loop has to pass through this
        // part and the walk ends. Rig::Poses climbs the same links and relies on there being no
        // loop.
        for (int above = rig.parts[part].parent; above != RigDefinition::kNone;
             above = rig.parts[above].parent) {
            if (above == part) parent.Fail("leads back to this part");
        }
    }
}

// ValueAt holds a lone key's value both before and after its time.
Track Constant(float value) {
    return {{{0, value, Ease::Step}}};
}

// Takes a plain number or a list of keys. The ease of a key shapes the way to it from the one
// before.
Track ParseTrack(const DataNode& entry, Channel channel) {
    if (!entry.IsList()) return Constant(entry.Float());
    Track track;
    for (const DataNode& key : entry.Items()) {
        const std::vector<DataNode> fields = key.Items();
        if (fields.size() < 2) key.Fail("must be [time, value] or [time, value, ease]");
        const auto ease = fields.size() > 2 ? EaseNamed(fields[2].Text()) : Ease::InOutSine;
        if (!ease) key.Fail("names no known ease");
        // Equal times are allowed and make a jump: with [1, 0] and [1, 5] the value at time 1 is
        // 5.
        if (!track.keys.empty() && fields[0].Float() < track.keys.back().time) key.Fail("goes back in time");
        // Visibility must not blend, since Values::Apply takes whatever is not 0 as visible. An
        // unknown ease still fails above, even for this channel.
        track.keys.push_back(
            {fields[0].Float(), fields[1].Float(), channel == Channel::Visible ? Ease::Step : *ease});
    }
    // ValueAt reads the first and last key without asking whether there is one.
    if (track.keys.empty()) entry.Fail("has no keys");
    return track;
}

void ParseTracks(Clip& clip, int part, const DataNode& table) {
    static const std::map<std::string, Channel> kChannels{{"x", Channel::X},
                                                          {"y", Channel::Y},
                                                          {"rotation", Channel::Rotation},
                                                          {"scale", Channel::Scale},
                                                          {"sx", Channel::ScaleX},
                                                          {"sy", Channel::ScaleY},
                                                          {"alpha", Channel::Alpha},
                                                          {"visible", Channel::Visible}};
    for (const auto& [name, entry] : table.Entries()) {
        const auto channel = kChannels.find(name);
        if (channel == kChannels.end()) entry.Fail("is not something that a clip can change");
        // Replaces a track of the same channel that came from "like", "show" or "hide".
        clip.tracks[{part, channel->second}] = ParseTrack(entry, channel->second);
    }
}

void ParseVisibility(const RigDefinition& rig, Clip& clip, const DataNode& names, float visible) {
    for (const DataNode& name : names.Items()) {
        clip.tracks[{PartAt(rig, name.Text(), name), Channel::Visible}] = Constant(visible);
    }
}

// Replaces the events taken over through "like". The clip's length must be set before.
void ParseEvents(Clip& clip, const DataNode& list) {
    clip.events.clear();
    for (const DataNode& event : list.Items()) {
        const std::vector<DataNode> fields = event.Items();
        if (fields.size() != 2) event.Fail("must be [time, name]");
        if (fields[0].Float() < 0 || fields[0].Float() > clip.length) event.Fail("lies outside the clip");
        clip.events.emplace_back(fields[0].Float(), fields[1].Text());
    }
    // Rig::AdvanceTo stops at the first event not yet due, so they must be in order of time.
    // Events of equal time keep the order of the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
}

Clip ParseClip(const RigDefinition& rig, const std::string& name, const DataNode& entry) {
    static const std::set<std::string> kSettings{"like", "length", "loop", "next",  "palette",
                                                 "art",  "show",   "hide", "events"};
    Clip clip;
    // Copies the whole earlier clip, tracks and events included; the settings below then fall back
    // to the copied values. Clips of included rigs count as earlier, since ParseParts has already
    // added them.
    if (const DataNode like = entry["like"]) {
        if (!rig.ClipNamed(like.Text())) like.Fail("names no earlier clip");
        clip = *rig.ClipNamed(like.Text());
    }
    clip.name = name;
    clip.length = entry["length"].FloatOr(clip.length);
    clip.loops = entry["loop"].BoolOr(clip.loops);
    clip.next = entry["next"].TextOr(clip.next);
    clip.palette = entry["palette"].TextOr(clip.palette);
    clip.art = entry["art"].TextOr(clip.art);
    if (clip.length < 0) entry["length"].Fail("is negative");
    if (entry["events"]) ParseEvents(clip, entry["events"]);
    // Hide comes after show, so a part in both lists is hidden. The parts' own tables follow and
    // can override both.
    ParseVisibility(rig, clip, entry["show"], 1);
    ParseVisibility(rig, clip, entry["hide"], 0);
    for (const auto& [key, table] : entry.Entries()) {
        // A table under a setting's name is read as the tracks of a part with that name.
        if (kSettings.contains(key) && !table.IsTable()) continue;
        ParseTracks(clip, key == "self" ? RigDefinition::kSelf : PartAt(rig, key, table), table);
    }
    return clip;
}

}  // namespace

// Holds the first value before the first key and the last value after the last. Between linear
// keys of 10 at time 0 and 20 at time 2, time 0.5 gives 12.5.
float RigDefinition::Track::ValueAt(float time) const {
    // The strict comparison puts time at or after the key before and short of this one, so the
    // division below is never by zero, even where keys share a time.
    const auto after =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = *(after - 1);
    return Lerp(before.value, after->value,
                Eased(after->ease, (time - before.time) / (after->time - before.time)));
}

std::shared_ptr<const RigDefinition> RigDefinition::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const RigDefinition>> loaded;
    // The reference outlives the nested Load of an included rig, because a map does not move its
    // entries. If parsing throws, the entry stays null and the next call tries again.
    auto& rig = loaded[name];
    if (!rig) rig = std::make_shared<RigDefinition>(Parse(DataNode::Load("animations/" + name + ".toml")));
    return rig;
}

RigDefinition RigDefinition::Parse(const DataNode& file) {
    RigDefinition rig{.art = file["art"].TextOr(""), .initial = file["initial"].TextOr("")};
    if (file["origin"]) rig.origin = file["origin"].Point();
    ParseParts(rig, file["part"].Items());
    for (const auto& [name, entry] : file["clip"].Entries()) rig.clips.push_back(ParseClip(rig, name, entry));

    // Waits until all clips are read, so that a clip can lead to a later one.
    for (const Clip& clip : rig.clips) {
        if (!clip.next.empty() && !rig.ClipNamed(clip.next))
            file["clip"][clip.name]["next"].Fail("names no clip");
    }
    if (file["initial"] && !rig.ClipNamed(rig.initial)) file["initial"].Fail("names no clip");
    return rig;
}

int RigDefinition::PartNamed(std::string_view name) const {
    const auto found =
        std::find_if(parts.begin(), parts.end(), [name](const Part& part) { return part.name == name; });
    return found == parts.end() ? kNone : static_cast<int>(found - parts.begin());
}

// The pointer leads into the clips vector, so it must not be kept while clips are still being
// added.
const RigDefinition::Clip* RigDefinition::ClipNamed(std::string_view name) const {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [name](const Clip& clip) { return clip.name == name; });
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
