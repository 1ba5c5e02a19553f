'use client';

import { useEffect, useRef } from 'react';
import { WAVEFORM_COLOUR, waveformBars } from '@/lib/voice/lifelike';

/** The picked clip's loudness as bars, drawn again whenever the canvas changes size. */
export function VoiceSampleWaveform({ peaks }: { peaks: readonly number[] }) {
  const canvasRef = useRef<HTMLCanvasElement>(null);

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return;
    const draw = () => {
      const width = Math.max(1, Math.floor(canvas.clientWidth));
      const height = Math.max(1, Math.floor(canvas.clientHeight));
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d');
      if (!context) return;
      context.clearRect(0, 0, width, height);
      context.fillStyle = WAVEFORM_COLOUR;
      const bars = waveformBars(peaks, width, height);
      const step = width / bars.length;
      bars.forEach((barHeight, i) => {
        context.fillRect(i * step, (height - barHeight) / 2, Math.max(1, step - 1), barHeight);
      });
    };
    draw();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(draw);
    observer.observe(canvas);
    return () => observer.disconnect();
  }, [peaks]);

  return <canvas ref={canvasRef} aria-label="Voice sample waveform" role="img" className="h-12 w-full" />;
}
