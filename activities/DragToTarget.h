// One drag set: items that the pupil drags, each onto the one target that belongs to it.
//
// Items and targets are children of the page and are found by name. Set 1 has the items btn1a, btn2a and so on,
// set 2 has btn1b, btn2b; the target of btn1a is btn1aTarget. An item hangs on the pointer by its origin, and a right
// drop puts that origin on the target's. A drop is right when the boxes of the two overlap at all.
#pragma once

#include "stage/Clip.h"

namespace activities {

class DragToTarget {
public:
    enum class Placed { stays, movable };

    struct Rules {
        int set = 1;
        int items = 0;
        Placed placed = Placed::stays;
        std::function<void(stage::Clip& item)> rightDrop;
        stage::Script wrongDrop;
        stage::Script done; // after any right drop that leaves no item unplaced
    };

    // It must live as long as the page.
    DragToTarget(stage::Clip& page, Rules rules) : page_(page), rules_(std::move(rules)) {}
    DragToTarget(const DragToTarget&) = delete;
    DragToTarget& operator=(const DragToTarget&) = delete;

    // Items and sets count from 1.
    static std::string itemName(int set, int item);
    static std::string targetName(const std::string& item) { return item + "Target"; }

    // For the script of the page's wait point: stops the page, counts every item as unplaced, takes the items' homes
    // from where they stand, and lets them be dragged.
    void arm();

    // Of the items that are armed and on stage, the first that is still to be placed.
    stage::Clip* firstUnplaced() const;
    stage::Node& targetOf(const stage::Node& item) const { return page_.get(targetName(item.name)); }

private:
    struct Item {
        stage::Ref<stage::Clip> clip;
        stage::Point home;
        bool placed = false;
    };

    void dragObjek(stage::Clip& clip, std::size_t index);
    void startdrag(stage::Clip& clip);
    void stopdrag(Item& item);
    void lift(stage::Clip& clip) const;
    void place(Item& item);
    void sendHome(const Item& item) const;

    stage::Clip& page_;
    Rules rules_;
    std::vector<Item> items_;
    stage::Ref<stage::Clip> held_;
};

} // namespace activities
