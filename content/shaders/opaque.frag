void main() { fragColor = texture(_Atlas, vUv); }
