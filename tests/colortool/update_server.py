#!/usr/bin/env python3
"""A stand-in update server for the version-request tests.

Usage: update_server.py LOGFILE REPLY [STATUS] [DELAY_SECONDS]
Listens on a free port of 127.0.0.1 and prints that port on the first line of stdout.
Every request is appended to LOGFILE as one JSON line (method, path, content type, body);
the answer is REPLY with the given HTTP status, sent after the given delay.
"""
import json
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

log_path = sys.argv[1]
reply = sys.argv[2].encode("utf-8").decode("unicode_escape").encode("latin-1")
status = int(sys.argv[3]) if len(sys.argv) > 3 else 200
delay = float(sys.argv[4]) if len(sys.argv) > 4 else 0.0


class Handler(BaseHTTPRequestHandler):
    def _answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("latin-1") if length else ""
        with open(log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps({
                "method": self.command,
                "path": self.path,
                "content_type": self.headers.get("Content-Type", ""),
                "body": body,
            }) + "\n")
        if delay:
            time.sleep(delay)
        try:
            self.send_response(status)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)
        except (BrokenPipeError, ConnectionResetError):
            pass

    do_POST = _answer
    do_GET = _answer

    def log_message(self, *args):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
