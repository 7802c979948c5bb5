"""Plays life after life through mirufo-drive and prints the live objects and resident memory after each life.

    lives.py DRIVE LIVES DATA_DIR

Prints one line "LIFE OBJECTS RESIDENT_BYTES" a life, or "unavailable REASON" once when the driver cannot play.
"""
import json
import subprocess
import sys


def main():
    drive, lives, data = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    game = subprocess.Popen([drive, "--data-dir", data, "--seed", "1"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True, bufsize=1)

    def ask(command):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        return json.loads(game.stdout.readline())

    try:
        for life in range(1, lives + 1):
            played = ask("play 1")
            if not played.get("ok"):
                reason = played.get("error") or "stuck: " + str(played.get("stuck", "at an unknown screen"))
                print("unavailable", reason, flush=True)
                return
            # A moment at the next life's start, so that what the last screen let go is gone.
            ask("wait 2")
            stats = ask("stats")
            print(life, int(stats["objects"]), int(stats["resident"]), flush=True)
    finally:
        game.stdin.close()
        game.wait()


if __name__ == "__main__":
    main()
