import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import { exportFailureToast } from './export-failure';

describe('export failures', () => {
  it.each([
    [new ApiError('Export needs the Ruvo service.', 404), 'Export needs the Ruvo service.'],
    [new Error(''), 'Try again in a moment.'],
    ['boom', 'Try again in a moment.'],
  ])('reports %j as %j', (error, description) =>
    expect(exportFailureToast(error)).toEqual({ kind: 'error', title: "Couldn't export", description }),
  );
});
