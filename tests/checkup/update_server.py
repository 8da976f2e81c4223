#!/usr/bin/env python3
"""A stand-in update server for the tests: listens on 127.0.0.1 on a free port, writes the
port to --port-file, records every request (method, path, headers, body) as one JSON line in
--record, and answers each with --status and --body, or closes the connection unanswered
with --drop. Runs until it is killed."""

import argparse
import http.server
import json
import os
import socketserver


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port-file", required=True)
    ap.add_argument("--record", required=True)
    ap.add_argument("--status", type=int, default=200)
    ap.add_argument("--body", default="")
    ap.add_argument("--drop", action="store_true")
    args = ap.parse_args()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *a):
            pass

        def handle_any(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            entry = {
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body": body.decode("latin-1"),
            }
            with open(args.record, "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")
            if args.drop:
                self.close_connection = True
                self.connection.close()
                return
            data = args.body.encode("latin-1")
            self.send_response(args.status)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Set-Cookie", "session=abc; Path=/")
            self.end_headers()
            self.wfile.write(data)

        do_POST = handle_any
        do_GET = handle_any

    class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
        daemon_threads = True

    server = Server(("127.0.0.1", 0), Handler)
    temp = args.port_file + ".part"
    with open(temp, "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(temp, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
