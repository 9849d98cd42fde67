/*
 * Both kinds of film get their pictures from a FilmReel. One decodes within the call that asks for
 * a picture. The other has a worker, which takes an order from one slot and leaves the decoded
 * picture in another, both under the mutex. Each slot holds one item, so a newer one replaces an
 * older one that nobody has taken.
 */
#include "desktop/Films.h"

#include "desktop/FilmReel.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace desktop {
namespace {

using stage::FilmPicture;
using stage::PixelSize;

class InstantFilm : public stage::Film {
public:
    explicit InstantFilm(const std::string& file) : reel_(file, [](double) { return true; }) {}

    double loadedShare() const override { return lengthMs() > 0 ? 1 : 0; }
    double lengthMs() const override { return reel_.lengthMs(); }

    FilmPicture pictureAt(double ms, PixelSize size) override {
        if (const std::size_t number = reel_.numberAt(ms); !shown_.is(number, size))
            shown_ = reel_.decode(number, size);
        return shown_.view();
    }

private:
    FilmReel reel_;
    FilmReel::Still shown_;
};

class BackgroundFilm : public stage::Film {
public:
    explicit BackgroundFilm(const std::string& file)
        : worker_([this, file](const std::stop_token& stop) { work(file, stop); }) {}

    double loadedShare() const override { return loadedShare_; }
    double lengthMs() const override { return lengthMs_; }

    FilmPicture pictureAt(double ms, PixelSize size) override {
        // The worker stores the length after it has filled the reel, so a length other than 0 also
        // means that the reel can be used here.
        if (lengthMs() == 0)
            return {};
        const Order due{reel_->numberAt(ms), size};
        const std::scoped_lock lock(mutex_);
        // A picture that comes late is still better than the one on show, and is taken too.
        if (!shown_.is(due.number, size) && ready_)
            shown_ = *std::exchange(ready_, {});
        // With picture 7 due and 6 on show, 7 is ordered. Once 7 is on show, 8 is ordered and
        // waits in `ready_` until it is due.
        const Order next = shown_.is(due.number, size) ? Order{due.number + 1, size} : due;
        // The worker empties `order_`, so the last order is remembered apart from it. Otherwise
        // each call would order the same picture again.
        if (std::exchange(lastOrder_, next) != next) {
            order_ = next;
            ordered_.notify_one();
        }
        return shown_.view();
    }

private:
    struct Order {
        std::size_t number;
        PixelSize size;
        bool operator==(const Order&) const = default;
    };

    void work(const std::string& file, const std::stop_token& stop) {
        reel_.emplace(file, [&](double share) {
            loadedShare_ = share;
            return !stop.stop_requested();
        });
        loadedShare_ = reel_->lengthMs() > 0 ? 1 : 0;
        lengthMs_ = reel_->lengthMs();

        std::unique_lock lock(mutex_);
        while (ordered_.wait(lock, stop, [this] { return order_.has_value(); })) {
            const Order order = *std::exchange(order_, {});
            // Decoding runs without the lock, so that pictureAt() does not have to wait for it.
            lock.unlock();
            FilmReel::Still still = reel_->decode(order.number, order.size);
            lock.lock();
            if (!still.image.isNull())
                ready_ = std::move(still);
        }
    }

    std::optional<FilmReel> reel_; // the worker's alone until the length is known
    std::atomic<double> loadedShare_ = 0;
    std::atomic<double> lengthMs_ = 0;
    FilmReel::Still shown_;
    std::optional<Order> lastOrder_;

    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::optional<Order> order_;
    std::optional<FilmReel::Still> ready_;
    std::jthread worker_; // last, so that it starts after all else and stops before
};

} // namespace

std::unique_ptr<stage::Film> BackgroundFilms::open(const std::string& file) {
    return std::make_unique<BackgroundFilm>(file);
}

std::unique_ptr<stage::Film> InstantFilms::open(const std::string& file) {
    return std::make_unique<InstantFilm>(file);
}

} // namespace desktop
