#!/usr/bin/env python3
"""Peers of the launcher's hand-over socket that a later start must not trust
or that the launcher must survive. Standard library only.

  hand-over-peer.py impostor LOG READY PATH...
      Serves a socket at each PATH (making its folder, open to all, when
      missing), writes every byte a client sends to LOG, answers "ok" as the
      launcher would, and touches READY once all are bound. Runs until killed.
  hand-over-peer.py flood PATH COUNT SECONDS READY
      For SECONDS, opens connections to PATH without ever sending a byte,
      until COUNT are open; writes how many to READY, then holds them until
      killed.
"""
import os
import select
import socket
import sys
import time


def impostor(log, ready, paths):
    listeners = []
    for path in paths:
        folder = os.path.dirname(path)
        if not os.path.isdir(folder):
            os.mkdir(folder)
            os.chmod(folder, 0o777)
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(path)
        os.chmod(path, 0o777)
        server.listen(8)
        listeners.append(server)
    open(ready, "w").close()
    while True:
        readable, _, _ = select.select(listeners, [], [])
        for server in readable:
            client, _ = server.accept()
            client.settimeout(2)
            try:
                data = client.recv(1024)
                with open(log, "ab") as out:
                    out.write(data)
                client.sendall(b"ok\n")
            except OSError:
                pass
            client.close()


def flood(path, count, seconds, ready):
    held = []
    deadline = time.monotonic() + seconds
    while len(held) < count and time.monotonic() < deadline:
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.setblocking(False)
        try:
            client.connect(path)
            held.append(client)
        except (BlockingIOError, InterruptedError, ConnectionRefusedError):
            client.close()
            time.sleep(0.002)
    with open(ready, "w") as out:
        out.write(f"{len(held)}\n")
    while True:
        time.sleep(60)


def main(argv):
    if argv[1] == "impostor":
        impostor(argv[2], argv[3], argv[4:])
    elif argv[1] == "flood":
        flood(argv[2], int(argv[3]), float(argv[4]), argv[5])
    else:
        sys.exit(f"unknown mode {argv[1]}")


if __name__ == "__main__":
    main(sys.argv)
